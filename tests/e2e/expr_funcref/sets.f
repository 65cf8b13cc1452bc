C     Intrinsics available or not by the intrinsic setting: an argument
C     of the wrong type is reported only where the name is an intrinsic.
      SUBROUTINE SETS(ISEED, BUF)
      CHARACTER*8 BUF
      X = RAND()
      X = RAND(ISEED)
      N = IARGC()
      N = IARGC(1)
      N = IAND(N, 3.0)
      N = SYSTEM(5)
      X = SECNDS(I)
      N = TIME()
      N = DCMPLX(1.0) + QSQRT(X)
      END
