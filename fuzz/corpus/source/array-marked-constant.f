*FUZZM
C     Arrays named where constants must stand are marked constants with no
C     value: their bounds must not be read as one.
      DIMENSION N(10)
      DATA N /N/
      DIMENSION M(N)
      REAL X(10)
      DATA X /X/
      M(1) = 1
      END
