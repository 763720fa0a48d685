<?xml version="1.0" encoding="UTF-8"?>
<!-- The plan of a punching check after its tables: the column, the free slab edges, every control perimeter
     and the laid links, to scale, with a legend that names each line and its distance from the column face.
     The EN method gives its perimeters as SVG paths (y already pointing down) and its links as points in plan
     coordinates (y up); the national method gives each perimeter as a point list in plan coordinates. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:fo="http://www.w3.org/1999/XSL/Format" xmlns:svg="http://www.w3.org/2000/svg">

  <xsl:template match="Nachweis[SVGGrafik/SVGPath[normalize-space(.) != ''] or Erg/Rundschnitt//Punkt]" mode="zeichnung">
    <xsl:variable name="zustand" select="ancestor::Zustand[1]/@Name"/>
    <xsl:variable name="querschnitt" select="ancestor::Stab/@Querschnitt"/>
    <xsl:variable name="mavrost" select="ancestor::Bauteil/mavrost"/>
    <xsl:variable name="qs" select="$mavrost/Querschnitte/Querschnitt[@Name = $querschnitt]/Zustand"/>
    <!-- The column: the national method's own record, else the punching section of the check's state. -->
    <xsl:variable name="national" select="$mavrost/Durchstanzen"/>
    <xsl:variable name="en" select="($qs[@Name = $zustand] | $qs[1])[1]/Durchstanzen"/>
    <xsl:variable name="rund" select="($national/@Stützenform | $en/@Stützenform)[1] = 'Rund'"/>
    <xsl:variable name="cx">
      <xsl:choose>
        <xsl:when test="$national"><xsl:value-of select="number($national/c1)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($en/bx)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="cy">
      <xsl:choose>
        <xsl:when test="$national"><xsl:value-of select="number($national/c2)"/></xsl:when>
        <xsl:when test="$rund"><xsl:value-of select="number($en/bx)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($en/by)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="halb">
      <xsl:call-template name="groesste">
        <xsl:with-param name="a" select="$cx div 2"/>
        <xsl:with-param name="b" select="$cy div 2"/>
      </xsl:call-template>
    </xsl:variable>
    <!-- Half the drawn width in cm: the outermost perimeter, or the farthest point of the point lists. -->
    <xsl:variable name="punkte" select="Erg/Rundschnitt//Punkt"/>
    <xsl:variable name="weite">
      <xsl:choose>
        <xsl:when test="SVGGrafik/SVGPath[normalize-space(.) != '']">
          <xsl:value-of select="number(concat('0', SVGGrafik/@Abstand)) + number(concat('0', $halb))"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:call-template name="groesste">
            <xsl:with-param name="a" select="$punkte/@x[not($punkte/@x &gt; .)]"/>
            <xsl:with-param name="b" select="-$punkte/@x[not($punkte/@x &lt; .)]"/>
            <xsl:with-param name="c" select="$punkte/@y[not($punkte/@y &gt; .)]"/>
            <xsl:with-param name="d" select="-$punkte/@y[not($punkte/@y &lt; .)]"/>
          </xsl:call-template>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="e" select="$weite * 1.08 + 5"/>
    <!-- The scale 1:n: the smallest usual one that keeps the plan within 90 mm. -->
    <xsl:variable name="n">
      <xsl:variable name="mindest" select="2 * $e * 10 div 90"/>
      <xsl:choose>
        <xsl:when test="$mindest &lt;= 10">10</xsl:when>
        <xsl:when test="$mindest &lt;= 20">20</xsl:when>
        <xsl:when test="$mindest &lt;= 25">25</xsl:when>
        <xsl:when test="$mindest &lt;= 50">50</xsl:when>
        <xsl:when test="$mindest &lt;= 100">100</xsl:when>
        <xsl:when test="$mindest &lt;= 200">200</xsl:when>
        <xsl:otherwise><xsl:value-of select="ceiling($mindest div 100) * 100"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="mm" select="$n div 10"/>
    <xsl:variable name="papier" select="format-number(2 * $e * 10 div $n, '0.0')"/>
    <xsl:if test="$e &gt; 5 and string(number($e)) != 'NaN'">
      <fo:block space-before="3mm" keep-together.within-page="always">
        <fo:block font-weight="bold" keep-with-next="always">
          <xsl:text>Grundriss: Stütze, Rundschnitte und Durchstanzbewehrung, M 1:</xsl:text>
          <xsl:value-of select="$n"/>
        </fo:block>
        <fo:block text-align="center" space-before="1mm">
          <fo:instream-foreign-object content-width="{$papier}mm" content-height="{$papier}mm" scaling="uniform">
            <svg xmlns="http://www.w3.org/2000/svg" width="{2 * $e}" height="{2 * $e}"
                 viewBox="{-$e} {-$e} {2 * $e} {2 * $e}">
              <!-- Free slab edges, from the column's -x and -y faces (plan y up, drawn down). -->
              <xsl:for-each select="$en/rx[@Rand = 'Ein']">
                <line x1="{-$cx div 2 - number(.)}" y1="{-$e}" x2="{-$cx div 2 - number(.)}" y2="{$e}"
                      stroke="#000000" stroke-width="{0.7 * $mm}"/>
              </xsl:for-each>
              <xsl:for-each select="$en/ry[@Rand = 'Ein']">
                <line x1="{-$e}" y1="{$cy div 2 + number(.)}" x2="{$e}" y2="{$cy div 2 + number(.)}"
                      stroke="#000000" stroke-width="{0.7 * $mm}"/>
              </xsl:for-each>
              <xsl:choose>
                <xsl:when test="$rund">
                  <circle cx="0" cy="0" r="{$halb}" fill="#c8c8c8" stroke="#000000" stroke-width="{0.35 * $mm}"/>
                </xsl:when>
                <xsl:when test="$cx &gt; 0 and $cy &gt; 0">
                  <rect x="{-$cx div 2}" y="{-$cy div 2}" width="{$cx}" height="{$cy}" fill="#c8c8c8"
                        stroke="#000000" stroke-width="{0.35 * $mm}"/>
                </xsl:when>
              </xsl:choose>
              <xsl:for-each select="SVGGrafik/SVGPath[normalize-space(.) != '']">
                <path d="{normalize-space(.)}" fill="none">
                  <xsl:call-template name="strich">
                    <xsl:with-param name="art" select="@Class"/>
                    <xsl:with-param name="mm" select="$mm"/>
                  </xsl:call-template>
                </path>
              </xsl:for-each>
              <xsl:for-each select="Erg/Rundschnitt/Rand[Punkt] | Erg/Rundschnitt/Punktliste/Rand[Punkt]">
                <xsl:variable name="zug">
                  <xsl:for-each select="Punkt">
                    <xsl:value-of select="concat(number(@x), ',', -number(@y), ' ')"/>
                  </xsl:for-each>
                </xsl:variable>
                <xsl:choose>
                  <xsl:when test="parent::Rundschnitt">
                    <polygon points="{normalize-space($zug)}" fill="none">
                      <xsl:call-template name="strich">
                        <xsl:with-param name="art" select="@Typ"/>
                        <xsl:with-param name="mm" select="$mm"/>
                      </xsl:call-template>
                    </polygon>
                  </xsl:when>
                  <xsl:otherwise>
                    <polyline points="{normalize-space($zug)}" fill="none">
                      <xsl:call-template name="strich">
                        <xsl:with-param name="art" select="@Typ"/>
                        <xsl:with-param name="mm" select="$mm"/>
                      </xsl:call-template>
                    </polyline>
                  </xsl:otherwise>
                </xsl:choose>
              </xsl:for-each>
              <xsl:for-each select="SVGGrafik/SVGPkt[@Class = 'BewEisen']/Punkt">
                <circle cx="{number(@x)}" cy="{-number(@y)}" r="{0.7 * $mm}" fill="#000000"/>
              </xsl:for-each>
              <xsl:for-each select="SVGGrafik/SVGPkt[@Class = 'KernGesamt']/Punkt">
                <circle cx="{number(@x)}" cy="{-number(@y)}" r="{0.7 * $mm}" fill="#ffffff" stroke="#000000"
                        stroke-width="{0.25 * $mm}"/>
              </xsl:for-each>
            </svg>
          </fo:instream-foreign-object>
        </fo:block>
        <xsl:call-template name="legende">
          <xsl:with-param name="rund" select="$rund"/>
          <xsl:with-param name="cx" select="$cx"/>
          <xsl:with-param name="cy" select="$cy"/>
        </xsl:call-template>
      </fo:block>
    </xsl:if>
  </xsl:template>

  <!-- Colour, width and dashes of a perimeter kind; widths in mm on paper. -->
  <xsl:template name="strich">
    <xsl:param name="art"/>
    <xsl:param name="mm"/>
    <xsl:variable name="farbe">
      <xsl:choose>
        <xsl:when test="$art = 'RundschnittK' or $art = 'RundschnittQ'">#c00000</xsl:when>
        <xsl:when test="$art = 'RundschnittE' or $art = 'RundschnittE1'">#0050c0</xsl:when>
        <xsl:when test="$art = 'Schub' or $art = 'SchubN'">#008000</xsl:when>
        <xsl:otherwise>#707070</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="breite">
      <xsl:choose>
        <xsl:when test="$art = 'RundschnittK' or $art = 'RundschnittE'">0.5</xsl:when>
        <xsl:otherwise>0.3</xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:attribute name="stroke"><xsl:value-of select="$farbe"/></xsl:attribute>
    <xsl:attribute name="stroke-width"><xsl:value-of select="$breite * $mm"/></xsl:attribute>
    <xsl:if test="$art = 'RundschnittQ' or $art = 'RundschnittE1' or $art = 'Schub' or $art = 'SchubN'">
      <xsl:attribute name="stroke-dasharray"><xsl:value-of select="concat(2 * $mm, ',', 1 * $mm)"/></xsl:attribute>
    </xsl:if>
  </xsl:template>

  <!-- One line per kind drawn, in the order an engineer reads them, each with its distances a from the
       column face. -->
  <xsl:template name="legende">
    <xsl:param name="rund"/>
    <xsl:param name="cx"/>
    <xsl:param name="cy"/>
    <xsl:variable name="linien"
                  select="SVGGrafik/SVGPath[normalize-space(.) != ''] | Erg/Rundschnitt/Rand[Punkt] | Erg/Rundschnitt/Punktliste/Rand[Punkt]"/>
    <fo:table table-layout="fixed" width="100%" font-size="8pt" space-before="1mm">
      <fo:table-column column-width="14mm"/>
      <fo:table-column column-width="proportional-column-width(1)"/>
      <fo:table-body>
        <xsl:if test="$cx &gt; 0">
          <xsl:call-template name="legendenzeile">
            <xsl:with-param name="art">Stütze</xsl:with-param>
            <xsl:with-param name="text">
              <xsl:choose>
                <xsl:when test="$rund">
                  <!-- The diameter is the larger side, as the check takes it. -->
                  <xsl:value-of select="concat('Stütze Ø ', format-number(($cx &gt;= $cy) * $cx + ($cx &lt; $cy) * $cy, '0.0#'), ' cm')"/>
                </xsl:when>
                <xsl:otherwise>
                  <xsl:value-of select="concat('Stütze ', format-number($cx, '0.0#'), ' × ', format-number($cy, '0.0#'), ' cm')"/>
                </xsl:otherwise>
              </xsl:choose>
            </xsl:with-param>
          </xsl:call-template>
        </xsl:if>
        <xsl:if test="ancestor::Bauteil/mavrost/Querschnitte//Durchstanzen/*[self::rx or self::ry][@Rand = 'Ein']">
          <xsl:call-template name="legendenzeile">
            <xsl:with-param name="art">Rand</xsl:with-param>
            <xsl:with-param name="text">freier Plattenrand</xsl:with-param>
          </xsl:call-template>
        </xsl:if>
        <xsl:call-template name="legendenarten">
          <xsl:with-param name="arten">RundschnittK RundschnittQ RundschnittE RundschnittE1 Rundschnitt RundschnittBügel Schub </xsl:with-param>
          <xsl:with-param name="linien" select="$linien"/>
        </xsl:call-template>
        <xsl:for-each select="SVGGrafik/SVGPkt[@Class = 'BewEisen'][Punkt][1] | SVGGrafik/SVGPkt[@Class = 'KernGesamt'][Punkt][1]">
          <xsl:variable name="klasse" select="@Class"/>
          <xsl:call-template name="legendenzeile">
            <xsl:with-param name="art" select="@Class"/>
            <xsl:with-param name="text">
              <xsl:choose>
                <xsl:when test="@Class = 'BewEisen'">wirksame Bügel</xsl:when>
                <xsl:otherwise>unwirksame Bügel</xsl:otherwise>
              </xsl:choose>
              <xsl:value-of select="concat(' (', count(../SVGPkt[@Class = $klasse]/Punkt), ')')"/>
            </xsl:with-param>
          </xsl:call-template>
        </xsl:for-each>
      </fo:table-body>
    </fo:table>
  </xsl:template>

  <xsl:template name="legendenarten">
    <xsl:param name="arten"/>
    <xsl:param name="linien"/>
    <xsl:variable name="art" select="substring-before($arten, ' ')"/>
    <xsl:variable name="diese" select="$linien[@Class = $art or @Typ = $art or ($art = 'Schub' and @Typ = 'SchubN')]"/>
    <xsl:if test="$diese">
      <xsl:call-template name="legendenzeile">
        <xsl:with-param name="art" select="$art"/>
        <xsl:with-param name="text">
          <xsl:choose>
            <xsl:when test="$art = 'RundschnittK'">kritischer Rundschnitt u1</xsl:when>
            <xsl:when test="$art = 'RundschnittQ'">unwirksamer Teil des kritischen Rundschnitts</xsl:when>
            <xsl:when test="$art = 'RundschnittE'">äußerer Rundschnitt uout</xsl:when>
            <xsl:when test="$art = 'RundschnittE1'">uout − k·d: Grenze der äußersten Bewehrungsreihe</xsl:when>
            <xsl:when test="$art = 'Schub'">Querkraftnachweis</xsl:when>
            <xsl:otherwise>Bewehrungsreihen</xsl:otherwise>
          </xsl:choose>
          <!-- Each distance once: a line whose distance an earlier line of the kind has already named is left out. -->
          <xsl:variable name="erste" select="$diese[@Abstand][not(preceding::*[count(. | $diese) = count($diese)]/@Abstand = @Abstand)]"/>
          <xsl:if test="$erste">
            <xsl:text>, a = </xsl:text>
            <xsl:for-each select="$erste">
              <xsl:if test="position() &gt; 1"> / </xsl:if>
              <xsl:value-of select="format-number(number(@Abstand), '0.00')"/>
            </xsl:for-each>
            <xsl:text> cm</xsl:text>
          </xsl:if>
        </xsl:with-param>
      </xsl:call-template>
    </xsl:if>
    <xsl:if test="substring-after($arten, ' ') != ''">
      <xsl:call-template name="legendenarten">
        <xsl:with-param name="arten" select="substring-after($arten, ' ')"/>
        <xsl:with-param name="linien" select="$linien"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <xsl:template name="legendenzeile">
    <xsl:param name="art"/>
    <xsl:param name="text"/>
    <fo:table-row>
      <fo:table-cell display-align="center">
        <fo:block line-height="3.5mm">
          <fo:instream-foreign-object content-width="10mm" content-height="3mm">
            <svg xmlns="http://www.w3.org/2000/svg" width="10" height="3" viewBox="0 0 10 3">
              <xsl:choose>
                <xsl:when test="$art = 'Stütze'">
                  <rect x="3" y="0.2" width="4" height="2.6" fill="#c8c8c8" stroke="#000000" stroke-width="0.35"/>
                </xsl:when>
                <xsl:when test="$art = 'Rand'">
                  <line x1="0" y1="1.5" x2="10" y2="1.5" stroke="#000000" stroke-width="0.7"/>
                </xsl:when>
                <xsl:when test="$art = 'BewEisen'">
                  <circle cx="5" cy="1.5" r="0.7" fill="#000000"/>
                </xsl:when>
                <xsl:when test="$art = 'KernGesamt'">
                  <circle cx="5" cy="1.5" r="0.7" fill="#ffffff" stroke="#000000" stroke-width="0.25"/>
                </xsl:when>
                <xsl:otherwise>
                  <line x1="0" y1="1.5" x2="10" y2="1.5">
                    <xsl:call-template name="strich">
                      <xsl:with-param name="art" select="$art"/>
                      <xsl:with-param name="mm" select="1"/>
                    </xsl:call-template>
                  </line>
                </xsl:otherwise>
              </xsl:choose>
            </svg>
          </fo:instream-foreign-object>
        </fo:block>
      </fo:table-cell>
      <fo:table-cell display-align="center"><fo:block><xsl:copy-of select="$text"/></fo:block></fo:table-cell>
    </fo:table-row>
  </xsl:template>

  <!-- The largest of up to four numbers (a missing one counts as 0). -->
  <xsl:template name="groesste">
    <xsl:param name="a" select="0"/>
    <xsl:param name="b" select="0"/>
    <xsl:param name="c" select="0"/>
    <xsl:param name="d" select="0"/>
    <xsl:variable name="ab">
      <xsl:choose>
        <xsl:when test="number($a) &gt; number($b)"><xsl:value-of select="number($a)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($b)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="cd">
      <xsl:choose>
        <xsl:when test="number($c) &gt; number($d)"><xsl:value-of select="number($c)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($d)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="number($ab) &gt; number($cd)"><xsl:value-of select="$ab"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$cd"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
