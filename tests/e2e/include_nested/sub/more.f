      INTEGER I
     &  , J
