*FUZZ DL
	PROGRAM TABS
	X = 1
	1+ 2
      Y = 2 ! inline comment
D     DEBUG LINE
# 10 "other.f"
#define NOTHING
      END
