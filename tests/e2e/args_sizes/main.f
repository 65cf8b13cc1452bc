      PROGRAM MAIN
      INTEGER*4 I4
      REAL*4 R4
      LOGICAL*4 L4
      REAL*8 R8
      INTEGER*8 J8
      INTEGER*4 IFN
      CHARACTER*8 CFN
      CHARACTER*4 CU
      CHARACTER*12 S
      I4 = 1
      R4 = 1.0
      L4 = .TRUE.
      R8 = 1.0D0
      J8 = 2
      CALL SZ(I4, R4, L4)
      CALL SW(R8, R8, J8)
      I4 = IFN(I4)
      S = CFN(I4) // CU(I4)
      PRINT *, S
      CALL OTHER
      END
      SUBROUTINE OTHER
      CHARACTER*6 CU
      PRINT *, CU(1)
      END
