      PROGRAM MAIN
      CALL STEP
      CALL LAST
      END
