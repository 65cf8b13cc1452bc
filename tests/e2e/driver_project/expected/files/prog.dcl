C====>Begin Module P          File prog.f         All variables
C
C     Local variables
C
      REAL                X
C
C====>End Module   P          File prog.f      
