C     What the transfer at END leaves in the global table: definitions,
C     invocations in source order, common blocks, callees and ENTRY names.
      SUBROUTINE SUB(X, A, *, M)
      REAL A(10)
      COMMON /B1/ P, Q
      COMMON /B2/ D(5)
      COMMON /B1/ RR
      EXTERNAL EXT
      X = F(A(1)) + F(P) + F(X + 1.0)
      CALL LATER(Q, EXT)
      CALL NEVER
      RETURN 1
      END
      FUNCTION F(V)
      COMMON /B1/ P1, P2, P3
      SAVE
      F = V
      RETURN
      ENTRY G(V, W)
      G = 2*V + W
      END
      PROGRAM MAIN
      REAL ARR(10)
      CALL SUB(Y, ARR, *99, 3)
      Z = G(Y, 1.0)
   99 STOP
      END
C     G was an ENTRY of F: now a module of its own.
      SUBROUTINE G
      END
