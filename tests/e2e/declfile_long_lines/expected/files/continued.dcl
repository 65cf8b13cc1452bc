C====>Begin Module WIDE       File continued.f    All variables
C
C     Parameter variables
C
      CHARACTER*(*)       P1
      PARAMETER           (P1 = 'SHORT')
      CHARACTER*(*)       P2
      PARAMETER           
     x(P2 = 'A VALUE THAT NEEDS A LINE OF ITS OWN, BUT NO MORE')
      CHARACTER*(*)       P3
      PARAMETER           
     x(P3 = 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'
     x//' YZ   WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
     xWWW END')
      CHARACTER*(*)       P4
      PARAMETER           
     x(P4 = 'QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ'
     x'RRRRRRRRRR''')
C
C     Argument variables
C
      REAL                ARGUMENTNUMBERONE,        ARGUMENTNUMBERTWO
C
C     Common variables
C
      REAL                A01,         A02,         A03,         A04
     x,                   A05,         A06,         A07,         A08
     x,                   A09,         A10,         A11,         A12
     x,                   A13,         A14,         A15,         A16
     x,                   A17,         A18,         A19,         A20
     x,                   A21,         A22,         A23,         A24
     x,                   A25,         A26,         A27,         A28
     x,                   A29,         A30,         A31,         A32
     x,                   A33,         A34,         A35,         A36
     x,                   A37,         A38,         A39,         A40
     x,                   A41,         A42,         A43,         A44
     x,                   A45,         A46,         A47,         A48
     x,                   A49,         A50,         A51,         A52
     x,                   A53,         A54,         A55,         A56
     x,                   A57,         A58,         A59,         A60
     x,                   A61,         A62,         A63,         A64
     x,                   A65,         A66,         A67,         A68
     x,                   A69,         A70,         A71,         A72
     x,                   A73,         A74,         A75,         A76
     x,                   A77,         A78,         A79,         A80
      REAL                A81,         A82,         A83,         A84
     x,                   A85,         A86,         A87,         A88
     x,                   A89,         A90
C
      COMMON / BIG    /   A01,         A02,         A03,         A04
     x,                   A05,         A06,         A07,         A08
     x,                   A09,         A10,         A11,         A12
     x,                   A13,         A14,         A15,         A16
     x,                   A17,         A18,         A19,         A20
     x,                   A21,         A22,         A23,         A24
     x,                   A25,         A26,         A27,         A28
     x,                   A29,         A30,         A31,         A32
     x,                   A33,         A34,         A35,         A36
     x,                   A37,         A38,         A39,         A40
     x,                   A41,         A42,         A43,         A44
     x,                   A45,         A46,         A47,         A48
     x,                   A49,         A50,         A51,         A52
     x,                   A53,         A54,         A55,         A56
     x,                   A57,         A58,         A59,         A60
     x,                   A61,         A62,         A63,         A64
     x,                   A65,         A66,         A67,         A68
     x,                   A69,         A70,         A71,         A72
     x,                   A73,         A74,         A75,         A76
     x,                   A77,         A78,         A79,         A80
      COMMON / BIG    /   A81,         A82,         A83,         A84
     x,                   A85,         A86,         A87,         A88
     x,                   A89,         A90
C
C     Namelists
C
      NAMELIST / ALL    / A01,         A02,         A03,         A04
     x,                   A05,         A06,         A07,         A08
     x,                   A09,         A10,         A11,         A12
     x,                   A13,         A14,         A15,         A16
     x,                   A17,         A18,         A19,         A20
     x,                   A21,         A22,         A23,         A24
     x,                   A25,         A26,         A27,         A28
     x,                   A29,         A30
C
C====>End Module   WIDE       File continued.f 
