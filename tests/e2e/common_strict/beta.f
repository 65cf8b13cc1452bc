      SUBROUTINE BETA
      INCLUDE 'three.inc'
      RETURN
      END
