C     Names of undeclared type, nonstandard names and intrinsics, and names
C     not unique in their first six characters.
      SUBROUTINE NAMING1(COUNTER1, COUNTER2)
      INTEGER COUNTER1, COUNTER2, MASK
      REAL RATE$, HAS_UNDERSCORE
      COMMON /BLOCKNAM1/ BLOCKNAMEX
      MASK = IAND(COUNTER1, 7)
      RATE$ = SQRT(REAL(MASK))
      HAS_UNDERSCORE = RATE$ + UNTYPED + COUNTER2
      BLOCKNAMEX = HAS_UNDERSCORE
      COUNTER1 = MASK + KOUNT
      CALL EXTERNAL1
      END

      SUBROUTINE STRICT1(M)
      IMPLICIT NONE
      INTEGER M
      M = M + NOTYPE
      END
