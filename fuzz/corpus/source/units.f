C     Several units: a main program, a subroutine, a function, block data.
      PROGRAM MAIN
      INTEGER N, I
      REAL X(10), TOTAL
      COMMON /SHARED/ TOTAL
      PARAMETER (N = 10)
      DATA X /10*1.0/
      DO 10 I = 1, N
         TOTAL = TOTAL + X(I) * 2.5E0
   10 CONTINUE
      CALL SHOW(TOTAL)
      IF (TOTAL .GT. 100.0) THEN
         STOP 'TOO BIG'
      ELSE IF (TOTAL .LT. 0.0) THEN
         TOTAL = -TOTAL
      ELSE
         TOTAL = SQRT(TOTAL)
      END IF
      END

      SUBROUTINE SHOW(V)
      REAL V
      WRITE (6, 100) V
  100 FORMAT (1X, 'VALUE = ', F10.3, 2X, I5, E12.4, A)
      RETURN
      END

      DOUBLE PRECISION FUNCTION TWICE(D)
      DOUBLE PRECISION D
      TWICE = 2.0D0 * D
      END

      BLOCK DATA
      COMMON /SHARED/ TOTAL
      DATA TOTAL /0.0/
      END
