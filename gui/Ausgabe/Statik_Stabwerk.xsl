<?xml version="1.0" encoding="UTF-8"?>
<!-- The internal forces of a member's place before its tables: per state and combination the envelope of
     each force (the largest Max and the smallest Min of the load groups, with the group that gives it).
     Forces in kN; moments, which the statics give in kNcm, in kNm. Displacements are not shown here. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:fo="http://www.w3.org/1999/XSL/Format">
  <xsl:template match="Seite | Pos" mode="statik">
    <xsl:variable name="werte" select="Zustand/Statik/Kombination/Erg[@Typ = 'F' or @Typ = 'M' or @Typ = 'Fred'][Max[@Typ = 'Gesamt'] or Min[@Typ = 'Gesamt']]"/>
    <xsl:if test="$werte">
      <fo:table table-layout="fixed" width="100%" font-size="8pt" space-before="1mm" space-after="1mm">
        <fo:table-column column-width="proportional-column-width(3)"/>
        <fo:table-column column-width="proportional-column-width(3)"/>
        <fo:table-column column-width="proportional-column-width(2)"/>
        <fo:table-column column-width="proportional-column-width(2)"/>
        <fo:table-column column-width="proportional-column-width(3)"/>
        <fo:table-column column-width="proportional-column-width(2)"/>
        <fo:table-column column-width="proportional-column-width(3)"/>
        <fo:table-header font-weight="bold">
          <fo:table-row border-bottom="solid 0.2mm #808080">
            <fo:table-cell><fo:block>Schnittgrößen</fo:block></fo:table-cell>
            <fo:table-cell><fo:block>Kombination</fo:block></fo:table-cell>
            <fo:table-cell><fo:block>Größe</fo:block></fo:table-cell>
            <fo:table-cell text-align="end"><fo:block>max</fo:block></fo:table-cell>
            <fo:table-cell padding-start="1mm"><fo:block>aus</fo:block></fo:table-cell>
            <fo:table-cell text-align="end"><fo:block>min</fo:block></fo:table-cell>
            <fo:table-cell padding-start="1mm"><fo:block>aus</fo:block></fo:table-cell>
          </fo:table-row>
        </fo:table-header>
        <fo:table-body>
          <xsl:for-each select="$werte">
            <xsl:variable name="faktor">
              <xsl:choose>
                <xsl:when test="@Typ = 'M'">0.01</xsl:when>
                <xsl:otherwise>1</xsl:otherwise>
              </xsl:choose>
            </xsl:variable>
            <fo:table-row>
              <fo:table-cell><fo:block><xsl:value-of select="ancestor::Zustand/@Name"/></fo:block></fo:table-cell>
              <fo:table-cell><fo:block><xsl:value-of select="../@Name"/></fo:block></fo:table-cell>
              <fo:table-cell>
                <fo:block>
                  <xsl:choose>
                    <xsl:when test="@Typ = 'Fred'">F<fo:inline baseline-shift="sub" font-size="70%"><xsl:value-of select="@Dir"/>,red</fo:inline> [kN]</xsl:when>
                    <xsl:when test="@Typ = 'M'">M<fo:inline baseline-shift="sub" font-size="70%"><xsl:value-of select="@Dir"/></fo:inline> [kNm]</xsl:when>
                    <xsl:otherwise>F<fo:inline baseline-shift="sub" font-size="70%"><xsl:value-of select="@Dir"/></fo:inline> [kN]</xsl:otherwise>
                  </xsl:choose>
                </fo:block>
              </fo:table-cell>
              <xsl:for-each select="Max[@Typ = 'Gesamt']">
                <xsl:sort select="number(.)" data-type="number" order="descending"/>
                <xsl:if test="position() = 1">
                  <fo:table-cell text-align="end"><fo:block><xsl:value-of select="format-number(number(.) * $faktor, '0.00')"/></fo:block></fo:table-cell>
                  <fo:table-cell padding-start="1mm"><fo:block><xsl:value-of select="@LF"/></fo:block></fo:table-cell>
                </xsl:if>
              </xsl:for-each>
              <xsl:if test="not(Max[@Typ = 'Gesamt'])">
                <fo:table-cell><fo:block/></fo:table-cell>
                <fo:table-cell><fo:block/></fo:table-cell>
              </xsl:if>
              <xsl:for-each select="Min[@Typ = 'Gesamt']">
                <xsl:sort select="number(.)" data-type="number" order="ascending"/>
                <xsl:if test="position() = 1">
                  <fo:table-cell text-align="end"><fo:block><xsl:value-of select="format-number(number(.) * $faktor, '0.00')"/></fo:block></fo:table-cell>
                  <fo:table-cell padding-start="1mm"><fo:block><xsl:value-of select="@LF"/></fo:block></fo:table-cell>
                </xsl:if>
              </xsl:for-each>
              <xsl:if test="not(Min[@Typ = 'Gesamt'])">
                <fo:table-cell><fo:block/></fo:table-cell>
                <fo:table-cell><fo:block/></fo:table-cell>
              </xsl:if>
            </fo:table-row>
          </xsl:for-each>
        </fo:table-body>
      </fo:table>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
