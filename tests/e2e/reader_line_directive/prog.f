      PROGRAM DIRECT
      X = 1.0
# 100 "orig.F"
C     this is line 100
     &  + 2.0
#define LIMIT 10
C     this is line 103
     &  + 3.0
#line 7
C     this is line 7
     &  + 4.0
      END
