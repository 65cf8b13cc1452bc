C     A function whose header gives no type, with an ENTRY, a statement
C     function, an external function and a dummy procedure, none typed.
      FUNCTION RATIO(A, B, G)
      EXTERNAL G
      SQ(X) = X * X
      RATIO = SQ(A) / EXTF(B) + G(A)
      RETURN
      ENTRY RATIO2(A, B, G)
      RATIO2 = A + B
      END
      REAL FUNCTION TYPED(A)
      TYPED = A
      END
