<?xml version="1.0" encoding="UTF-8"?>
<!-- The tables of the concrete checks: title, formula, the values with their units and the utilisation.
     Detail level 3 shows the formula and the values, the lower levels the title and the utilisation. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:fo="http://www.w3.org/1999/XSL/Format">
  <xsl:template match="Erg" mode="tabelle">
    <fo:block space-before="2mm" padding="1mm" border-top="solid 0.2mm #808080">
      <xsl:call-template name="titel"/>
      <xsl:if test="number(Detailstufe) &gt;= 3">
        <xsl:if test="normalize-space(Formel) != ''">
          <fo:block keep-with-next="always" start-indent="4mm">
            <xsl:apply-templates select="Formel" mode="formel"/>
          </fo:block>
        </xsl:if>
        <xsl:if test="normalize-space(Info) != ''">
          <fo:block start-indent="4mm" font-size="8pt" keep-with-next="always">
            <xsl:apply-templates select="Info" mode="formel"/>
          </fo:block>
        </xsl:if>
      </xsl:if>
      <xsl:call-template name="ausnutzung"/>
    </fo:block>
  </xsl:template>
</xsl:stylesheet>
