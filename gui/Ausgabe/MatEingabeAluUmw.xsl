<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Prepares the material catalogue with the page's selection beside it for GetMatfromVerw.xsl: the
     catalogue's aluminium entries already carry what that stylesheet reads, so the document passes as it is. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="xml" encoding="ISO-8859-1"/>
<xsl:template match="@*|node()">
  <xsl:copy><xsl:apply-templates select="@*|node()"/></xsl:copy>
</xsl:template>
</xsl:stylesheet>
