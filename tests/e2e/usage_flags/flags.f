C     Usage flags after representative statements, shown by the trace of
C     the local table at END.
      PROGRAM FLAGS
      INTEGER IV, N, IDX, ISEED
      REAL X, Y, Z, A(10), R, W, U, Q, T
      CHARACTER*8 S
      EQUIVALENCE (Y, Z)
      PARAMETER (N = 3)
      DATA (A(IDX), IDX = 1, N) / N*0.0 /
C     A store to Z counts for Y; W is read before any store.
      Z = 1.0
      X = Y + W
C     Input items are stored, implied-DO indexes stored and read.
      READ (5, *) R, (A(J), J = 1, 2)
C     LEN and INDEX only reference S; SQRT reads U.
      WRITE (6, *) LEN(S), INDEX(S, 'A'), SQRT(U)
C     RAND may modify its argument.
      Q = RAND(ISEED)
      ASSIGN 10 TO IV
      GO TO IV
C     A CALL may modify every name it is given.
   10 CALL SUB(X, A, *20, K + 1, T)
   20 STOP
      END
