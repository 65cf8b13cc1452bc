      PROGRAM P
      CALL S(1)
      END
