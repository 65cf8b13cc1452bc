      BLOCK DATA
      COMMON /B1/ X
      DATA X /1.0/
      END
      BLOCKDATA NAMED
      COMMON /B2/ Y
      END
      BLOCK DATA
      END
