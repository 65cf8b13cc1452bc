      SUBROUTINE SOLVE
      COMMON /SOLVE/ A, B
      COMMON /NORM/ N
      B = A * N
      RETURN
      END
      SUBROUTINE UNUSED
      COMMON /SOLVE/ A, B
      RETURN
      END
