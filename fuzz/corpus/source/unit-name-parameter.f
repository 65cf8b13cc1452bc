C     A unit's own name made a PARAMETER: its entry holds a value, not the
C     records the transfer at END reads, as a definition and, once CALLed,
C     as a subprogram.
      SUBROUTINE N(RR)
      PARAMETER (N = 10)
      END
      SUBROUTINE M(RR)
      PARAMETER (M = 10)
      CALL M
      END
