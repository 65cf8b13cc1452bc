C====>Begin Module RATIO      File undeclared.f   Undeclared variables
C
      REAL                EXTF,        G
C
C     Statement functions
C
      REAL                SQ
C
C     Argument variables
C
      REAL                A,           B
C
C     Local variables
C
      REAL                RATIO,       RATIO2,      X
C
C====>End Module   RATIO      File undeclared.f
C====>Begin Module TYPED      File undeclared.f   Undeclared variables
C
C     Argument variables
C
      REAL                A
C
C====>End Module   TYPED      File undeclared.f
