C====>Begin Module RATIO      File all.f          All variables
C
C     External functions
C
      EXTERNAL            EXTF,        G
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
C====>End Module   RATIO      File all.f       
C====>Begin Module TYPED      File all.f          All variables
C
C     Argument variables
C
      REAL                A
C
C====>End Module   TYPED      File all.f       
