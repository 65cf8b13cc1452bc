C     Syntax errors in a table printer: where each is reported, and how
C     parsing resumes after it.
      SUBROUTINE TABLE(V, N)
      INTEGER N, I, K
      REAL V(N), F, G, S
C     A statement function with a constant or an expression as its
C     argument is no statement function at all.
      F(I) = V(I) * 2.0
      F(1) = 2.0
      G(I+1) = 0.0
C     Two bad statements in a row are both reported; a second error in
C     the same statement is not.
      S = (V(1) + ) * 2.0
      S = V(1) V(2)
      DO 10 I = 1, N, , 2
      K = ((I + 1) * ) + ( * 2)
C     The error is placed where the reader stands: after the offending
C     token, on a continuation line when it stands there, and at the
C     start of the next statement when the end of the statement is the
C     unexpected token.
      S = V(1) +
     &    V(2) +
     &    * V(3)
      IF (S) 20, 30
   10 CONTINUE
   20
   30 READ (5, *) (V(I), I = 1)
      CALL PLOT(V, N, )
      GO TO (10, 20,) K
C     The statements after the errors are parsed as usual.
      S = F(2.0)
      WRITE (6, '(1X, F10.3)') S
      END
