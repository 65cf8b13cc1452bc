      SUBROUTINE S(C, D)
      CHARACTER*10 C, D
      LOGICAL L
      PARAMETER (L = .TRUE.)
      D = C('G':2)
      D = C(.TRUE.:3)
      D = C(1.5:4)
      D = C(L:5)
      D = C(0:3)
      D = C(2:3)
      END
