C     A function that changes its arguments and common variables.
      REAL FUNCTION BUMP2(A, B, N)
      REAL A, B
      INTEGER N
      COMMON /COUNT2/ C1, C2, C3, C4
      A = A + 1.0
      CALL CHANGE(B)
      C1 = 1.0
      C2 = 2.0
      C3 = 3.0
      C4 = 4.0
      BUMP2 = A + B + N
      END
