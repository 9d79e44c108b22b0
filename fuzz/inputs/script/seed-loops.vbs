Dim total, t
Sub Grow
    For i = 1 To 3 Step 2
        t = Left(t & CStr(i Mod 2) & "a""b", 9)
        If i > 5 Then Exit For
    Next
End Sub
Sub OnBeforePrint
    Call Grow
    total = total + 1.5 * -2
    rpt.Sections(1).Height = 900
    rpt.Sections(1).Controls(1).Top = Len(t)
    rpt.Sections(1).Controls(3).Width = 900
    rpt.PageSettings.TopMargin = 90
End Sub
