      PROGRAM CPP
# 10 "orig.f"
      X = 1.5E+Y
#define LIMIT 10
      END
