      REAL FUNCTION FB(I)
      FB = I
      CALL SC(2.0)
      CALL TW
      END
