C     Two units, an include file, comments and a continuation line.
      PROGRAM MAIN
      INCLUDE 'res.inc'
      REAL X(10)
      PARAMETER (N = 10)
*     a comment line

      COUNT = 0
      DO 10 I = 1, N
         X(I) = I
         CALL ADD(X(I),
     &            COUNT)
   10 CONTINUE
      WRITE (*, *) COUNT
      END
      SUBROUTINE ADD(V, K)
      INCLUDE 'res.inc'
      K = K + INT(V)
      COUNT = COUNT + 1
      END
