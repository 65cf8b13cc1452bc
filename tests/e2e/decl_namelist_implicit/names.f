      PROGRAM NAMES
      IMPLICIT INTEGER (Z-A), REAL (B-D)
      IMPLICIT CHARACTER*(*) (S)
      NAMELIST /G1/ A, B, /G2/ C
      NAMELIST /G3/ D, SVAR
      INTEGER K
      NAMELIST /G1/ H,
      NAMELIST /G1/ P
      ENTRY EXTRA
      RETURN
      END
      BLOCK DATA
      RETURN
      END
      SUBROUTINE S1
      ENTRY S2(X, *)
      RETURN
      END
