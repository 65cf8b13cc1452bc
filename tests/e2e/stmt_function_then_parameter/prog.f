      SUBROUTINE S(X)
      F(Y) = Y + 1
      PARAMETER (F = 2.0)
      X = F(X)
      END
      SUBROUTINE T(X)
      N() = 1
      PARAMETER(N=10,ENDFILE10
      X = N()
      CALL=N()
      END
