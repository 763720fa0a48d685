<?xml version="1.0" encoding="UTF-8"?>
<!-- The internal forces of a member's place before its tables: per state and combination the envelope of
     each force (the largest Max and the smallest Min of the load groups, with the group that gives it).
     Forces in kN; moments, which the statics give in kNcm, in kNm. Displacements are not shown here.
     Before a member's places: the diagrams of its bending moment and shear force in the ultimate state. -->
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

  <xsl:template match="Stab" mode="statikbild">
    <xsl:call-template name="verlauf">
      <xsl:with-param name="typ">M</xsl:with-param>
      <xsl:with-param name="titel">Biegemoment M [kNm], GZT (positiv unten, auf der Zugseite)</xsl:with-param>
      <xsl:with-param name="faktor" select="0.01"/>
      <xsl:with-param name="richtung" select="1"/>
    </xsl:call-template>
    <xsl:call-template name="verlauf">
      <xsl:with-param name="typ">F</xsl:with-param>
      <xsl:with-param name="titel">Querkraft F [kN], GZT</xsl:with-param>
      <xsl:with-param name="faktor" select="1"/>
      <xsl:with-param name="richtung" select="-1"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The envelope (largest Max and smallest Min of the load groups) at every place and side, along the
       member: 160 units long, the largest absolute value 20 units high; richtung 1 draws positive values
       downwards. -->
  <xsl:template name="verlauf">
    <xsl:param name="typ"/>
    <xsl:param name="titel"/>
    <xsl:param name="faktor"/>
    <xsl:param name="richtung"/>
    <xsl:variable name="erg" select="Pos//Zustand[@Name = 'GZT']/Statik/Kombination/Erg[@Typ = $typ]"/>
    <xsl:variable name="werte" select="$erg/Max[@Typ = 'Gesamt'] | $erg/Min[@Typ = 'Gesamt']"/>
    <xsl:variable name="xmax">
      <xsl:for-each select="Pos/@x">
        <xsl:sort select="number(.)" data-type="number" order="descending"/>
        <xsl:if test="position() = 1"><xsl:value-of select="number(.)"/></xsl:if>
      </xsl:for-each>
    </xsl:variable>
    <xsl:variable name="gross">
      <xsl:for-each select="$werte">
        <xsl:sort select="number(.) * number(.)" data-type="number" order="descending"/>
        <xsl:if test="position() = 1"><xsl:value-of select="number(.)"/></xsl:if>
      </xsl:for-each>
    </xsl:variable>
    <xsl:variable name="betrag" select="($gross &gt;= 0) * $gross - ($gross &lt; 0) * $gross"/>
    <xsl:if test="$werte and $xmax &gt; 0 and $betrag &gt; 0">
      <fo:block font-size="8pt" space-before="2mm" keep-with-next="always"><xsl:value-of select="$titel"/></fo:block>
      <fo:block keep-with-previous="always">
        <fo:instream-foreign-object content-width="160mm" content-height="52mm" scaling="uniform">
          <svg xmlns="http://www.w3.org/2000/svg" width="170" height="52" viewBox="-5 -26 170 52">
            <line x1="0" y1="0" x2="160" y2="0" stroke="#000000" stroke-width="0.4"/>
            <xsl:call-template name="linie">
              <xsl:with-param name="erg" select="$erg"/>
              <xsl:with-param name="art">Max</xsl:with-param>
              <xsl:with-param name="xmax" select="$xmax"/>
              <xsl:with-param name="betrag" select="$betrag"/>
              <xsl:with-param name="farbe">#c00000</xsl:with-param>
              <xsl:with-param name="richtung" select="$richtung"/>
            </xsl:call-template>
            <xsl:call-template name="linie">
              <xsl:with-param name="erg" select="$erg"/>
              <xsl:with-param name="art">Min</xsl:with-param>
              <xsl:with-param name="xmax" select="$xmax"/>
              <xsl:with-param name="betrag" select="$betrag"/>
              <xsl:with-param name="farbe">#0050c0</xsl:with-param>
              <xsl:with-param name="richtung" select="$richtung"/>
            </xsl:call-template>
            <!-- The largest absolute value, where it stands. -->
            <xsl:for-each select="$werte[number(.) = number($gross)][1]">
              <text x="{number(ancestor::Pos/@x) div $xmax * 160}" y="{$richtung * number(.) div $betrag * 20 - 1.5 * ($richtung * number(.) &lt; 0) + 4 * ($richtung * number(.) &gt;= 0)}"
                    font-family="DejaVu Sans" font-size="3.5" text-anchor="middle">
                <xsl:value-of select="format-number(number(.) * $faktor, '0.00')"/>
              </text>
            </xsl:for-each>
          </svg>
        </fo:instream-foreign-object>
      </fo:block>
    </xsl:if>
  </xsl:template>

  <xsl:template name="linie">
    <xsl:param name="erg"/>
    <xsl:param name="art"/>
    <xsl:param name="xmax"/>
    <xsl:param name="betrag"/>
    <xsl:param name="farbe"/>
    <xsl:param name="richtung"/>
    <polyline xmlns="http://www.w3.org/2000/svg" fill="none" stroke="{$farbe}" stroke-width="0.5">
      <xsl:attribute name="points">
        <xsl:for-each select="$erg">
          <xsl:sort select="number(ancestor::Pos/@x)" data-type="number"/>
          <xsl:variable name="wert">
            <xsl:for-each select="*[local-name() = $art][@Typ = 'Gesamt']">
              <xsl:sort select="number(.)" data-type="number" order="{substring('descendingascending', 1 + 10 * ($art = 'Min'), 10)}"/>
              <xsl:if test="position() = 1"><xsl:value-of select="number(.)"/></xsl:if>
            </xsl:for-each>
          </xsl:variable>
          <xsl:if test="string(number($wert)) != 'NaN'">
            <xsl:value-of select="concat(number(ancestor::Pos/@x) div $xmax * 160, ',', $richtung * number($wert) div $betrag * 20, ' ')"/>
          </xsl:if>
        </xsl:for-each>
      </xsl:attribute>
    </polyline>
  </xsl:template>
</xsl:stylesheet>
