      PROGRAM NOLF
C     the last line has no line feed and continues a statement
     &  X = 1