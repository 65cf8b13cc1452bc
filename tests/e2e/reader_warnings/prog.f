      PROGRAM WARN
D     PRINT *, 1
      A = 1.0 ! inline
   ! note
C     a comment before a continuation
     &  + 2.0
      B = 1.0                                                           2.0
      C = 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
     &  + 1.0
      END
