// The FOP helper process: one JVM for the program's whole run, holding the page stylesheet and FOP's
// configuration between documents. Line protocol on stdin/stdout (UTF-8, fields separated by a tab):
//   loadXSL <xsl> <cfg> <workdir>   compiles the stylesheet and reads the configuration
//   start <xml> <out> <err>         renders xml through the stylesheet to the PDF out
//   exit                            ends the process
// Every command but exit is answered by one line: "ok", or the error text (also written to err).
import java.io.BufferedOutputStream;
import java.io.BufferedReader;
import java.io.File;
import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import javax.xml.transform.ErrorListener;
import javax.xml.transform.Templates;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerException;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.sax.SAXResult;
import javax.xml.transform.stream.StreamSource;
import org.apache.fop.apps.Fop;
import org.apache.fop.apps.FopFactory;
import org.apache.fop.apps.MimeConstants;

public final class FopStarter {
    private Templates templates;
    private FopFactory fopFactory;
    private final StringBuilder messages = new StringBuilder();

    // Stylesheet warnings are kept quiet; errors stop the transformation with their text.
    private final ErrorListener strict = new ErrorListener() {
        public void warning(TransformerException e) {}
        public void error(TransformerException e) throws TransformerException { throw e; }
        public void fatalError(TransformerException e) throws TransformerException { throw e; }
    };

    public static void main(String[] args) throws Exception {
        // FOP and the XSLT engine may print; only protocol answers go to the real standard output.
        PrintStream answers = new PrintStream(new FileOutputStream(FileDescriptor.out), true, "UTF-8");
        System.setOut(System.err);
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
        FopStarter starter = new FopStarter();
        String line;
        while ((line = in.readLine()) != null) {
            String[] f = line.split("\t", -1);
            if (f[0].equals("exit"))
                break;
            String answer;
            if (f[0].equals("loadXSL") && f.length == 4)
                answer = starter.loadXSL(f[1], f[2], f[3]);
            else if (f[0].equals("start") && f.length == 4)
                answer = starter.start(f[1], f[2], f[3]);
            else
                answer = "unknown command: " + f[0];
            answers.println(answer.replace('\n', ' ').replace('\r', ' '));
        }
    }

    private static String text(Throwable e) {
        StringBuilder b = new StringBuilder();
        String last = null;
        for (Throwable t = e; t != null; t = t.getCause()) {
            String m = t instanceof TransformerException ? ((TransformerException) t).getMessageAndLocation()
                                                           : t.getMessage();
            if (m == null)
                m = t.getClass().getSimpleName();
            if (!m.equals(last)) {
                if (b.length() > 0)
                    b.append(": ");
                b.append(m);
            }
            last = m;
            if (t.getCause() == t)
                break;
        }
        return b.length() == 0 ? e.toString() : b.toString();
    }

    String loadXSL(String xsl, String cfg, String workdir) {
        try {
            TransformerFactory tf = TransformerFactory.newInstance();
            tf.setErrorListener(strict);
            templates = tf.newTemplates(new StreamSource(new File(xsl)));
            fopFactory = FopFactory.newInstance(new File(cfg));
            return "ok";
        } catch (Throwable e) {
            templates = null;
            return text(e);
        }
    }

    String start(String xml, String out, String err) {
        String answer;
        if (templates == null || fopFactory == null) {
            answer = "no stylesheet loaded";
        } else {
            try (OutputStream os = new BufferedOutputStream(new FileOutputStream(out))) {
                Fop fop = fopFactory.newFop(MimeConstants.MIME_PDF, fopFactory.newFOUserAgent(), os);
                Transformer t = templates.newTransformer();
                t.setErrorListener(strict);
                t.transform(new StreamSource(new File(xml)), new SAXResult(fop.getDefaultHandler()));
                answer = "ok";
            } catch (Throwable e) {
                answer = text(e);
            }
        }
        try {
            Files.write(new File(err).toPath(), answer.equals("ok") ? new byte[0]
                                                                  : answer.getBytes(StandardCharsets.UTF_8));
        } catch (Exception ignored) {
            // The answer line carries the text all the same.
        }
        return answer;
    }
}
