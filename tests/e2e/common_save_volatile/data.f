      BLOCK DATA INIT
      COMMON /TABLE/ T(5)
      DATA T /5*1.0/
      END
