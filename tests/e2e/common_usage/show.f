      SUBROUTINE SHOW
      COMMON /PART/ U, V, W
      PRINT *, U, V, W
      RETURN
      END
