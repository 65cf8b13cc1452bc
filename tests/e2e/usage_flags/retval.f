C     A function value that may still be unset at RETURN: F's is never
C     stored; G may be set by the subroutine it is passed to; H's ENTRY
C     value E is stored, H itself is not.
      FUNCTION F(X)
      Y = X
      RETURN
      END
      FUNCTION G(X)
      CALL S(G, X)
      RETURN
      END
      FUNCTION H(X)
      ENTRY E(X)
      E = X
      END
