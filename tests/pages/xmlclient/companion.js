new ActiveXObject("QPXXMLClient.QPXExecute").StartDOVAR('main server" "--extra\\');
throw new Error("The host is still running");
