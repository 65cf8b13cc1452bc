*FUZZ U
C     Escapes longer than any integer: only the low 8 bits count.
      S = "\x41222222222222222" // "\1012345670123456701"
      END
