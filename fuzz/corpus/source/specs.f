      SUBROUTINE SPECS(N, ARR)
      IMPLICIT DOUBLE PRECISION (A-H, O-Z), INTEGER (I-N)
      IMPLICIT NONE
      INTEGER N, ARR(N, *), MAT(0:3, -1:1)
      REAL*8 R8
      CHARACTER*(*) NAME
      CHARACTER C*10, D*(N)
      EXTERNAL F
      INTRINSIC SIN
      SAVE
      POINTER (P, R8)
      EQUIVALENCE (MAT(0,0), R8)
      BYTE B
      ENTRY OTHER(N)
      F(Q) = Q * 2
      END
      FUNCTION NOPAREN
      NOPAREN = 1
      END
      INCLUDE 'missing.inc'
      X = 1
