Sub OnFormat
    Set c = rpt.sections("detail").controls
    If IsNull(c("dcRptData").Recordset.Fields("Note")) Then
        c("RichEdit1").ReplaceField "Name", Date()
    ElseIf c("Field1").DataValue <> 0 And Not False Then
        c("Field1").DataValue = c("Field1").DataValue / 3 ' A comment.
    Else
        c.Item(1).Font.Size = 12 : c(1).Style = "font-size:8pt;font-weight:bold;color:#ff0000"
    End If
End Sub
