<?xml version="1.0" encoding="UTF-8"?>
<!-- The drawings of the concrete checks' tables: the section of a table with GrafikDaten at detail level 3;
     the plan of a punching check comes from Durchstanzen.xsl. The tables themselves print as every check's
     do (Tabellen.xsl). -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:fo="http://www.w3.org/1999/XSL/Format">
  <xsl:include href="Durchstanzen.xsl"/>
  <!-- At detail level 3 a table with GrafikDaten gets its section drawing below its utilisation. -->
  <xsl:template match="Erg[GrafikDaten/Linien]" mode="tabellenbild">
    <xsl:if test="number(Detailstufe) &gt;= 3">
      <xsl:call-template name="querschnittsbild"/>
    </xsl:if>
  </xsl:template>

  <!-- The section of the member with the bars of the place, the neutral axis and the centroids of the
       compression and tension forces, as the table's GrafikDaten give them (section coordinates in cm:
       x across, y up; a bar's Koord y across, z up). -->
  <xsl:template name="querschnittsbild">
    <xsl:variable name="name" select="(ancestor::Stab/@Querschnitt | ancestor::Stäbe/@Querschnitt)[last()]"/>
    <xsl:variable name="zustand" select="ancestor::Bauteil/mavrost/Querschnitte/Querschnitt[@Name = $name]/Zustand[@Name = 'GZT']"/>
    <!-- The extent: the section's own points, or a rectangle b x h about the centroid. -->
    <xsl:variable name="min" select="$zustand/Geometrie/Punkte/Punkt[@Name = 'Min']"/>
    <xsl:variable name="max" select="$zustand/Geometrie/Punkte/Punkt[@Name = 'Max']"/>
    <xsl:variable name="x0">
      <xsl:choose>
        <xsl:when test="$min"><xsl:value-of select="number($min/@x)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="-number($zustand/b) div 2"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="y1">
      <xsl:choose>
        <xsl:when test="$max"><xsl:value-of select="number($max/@y)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($zustand/h) div 2"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="b">
      <xsl:choose>
        <xsl:when test="$min and $max"><xsl:value-of select="number($max/@x) - number($min/@x)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($zustand/b)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="h">
      <xsl:choose>
        <xsl:when test="$min and $max"><xsl:value-of select="number($max/@y) - number($min/@y)"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="number($zustand/h)"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:if test="$b &gt; 0 and $h &gt; 0">
      <xsl:variable name="rand" select="0.25 * ($b + $h) div 2"/>
      <xsl:variable name="strich" select="($b + $h) div 400"/>
      <fo:block text-align="center" space-before="1mm" keep-with-previous="always">
        <fo:instream-foreign-object content-width="{format-number(40 * ($b + 2 * $rand) div ($h + 2 * $rand), '0.0')}mm"
                                    content-height="40mm" scaling="uniform">
          <svg xmlns="http://www.w3.org/2000/svg" width="{$b + 2 * $rand}" height="{$h + 2 * $rand}"
               viewBox="{$x0 - $rand} {-$y1 - $rand} {$b + 2 * $rand} {$h + 2 * $rand}">
            <g transform="scale(1,-1)">
              <xsl:for-each select="$zustand/Punktliste/Rand">
                <polygon fill="#e6e6e6" stroke="#000000" stroke-width="{$strich * 2}">
                  <xsl:attribute name="points">
                    <xsl:for-each select="Punkt"><xsl:value-of select="concat(number(@x), ',', number(@y), ' ')"/></xsl:for-each>
                  </xsl:attribute>
                </polygon>
              </xsl:for-each>
              <xsl:if test="not($zustand/Punktliste/Rand)">
                <rect x="{$x0}" y="{$y1 - $h}" width="{$b}" height="{$h}" fill="#e6e6e6" stroke="#000000"
                      stroke-width="{$strich * 2}"/>
              </xsl:if>
              <xsl:for-each select="ancestor::Pos/Bewehrungen/Bewehrung/Eisen[Koord/y and Koord/z and number(ds) &gt; 0]">
                <circle cx="{number(Koord/y)}" cy="{number(Koord/z)}" r="{number(ds) div 2}" fill="#000000"/>
              </xsl:for-each>
              <xsl:for-each select="GrafikDaten/Linien[count(Punkt) &gt; 1]">
                <polyline fill="none" stroke="#c00000" stroke-width="{$strich * 2}" stroke-dasharray="{$strich * 8},{$strich * 4}">
                  <xsl:attribute name="points">
                    <xsl:for-each select="Punkt"><xsl:value-of select="concat(number(@x), ',', number(@y), ' ')"/></xsl:for-each>
                  </xsl:attribute>
                </polyline>
              </xsl:for-each>
              <xsl:for-each select="GrafikDaten/Linien[count(Punkt) = 1]/Punkt">
                <circle cx="{number(@x)}" cy="{number(@y)}" r="{$strich * 6}" fill="#0050c0"/>
              </xsl:for-each>
            </g>
            <xsl:for-each select="GrafikDaten/Linien[Punkt]">
              <text x="{number(Punkt[last()]/@x) + $strich * 8}" y="{-number(Punkt[last()]/@y)}" font-family="DejaVu Sans"
                    font-size="{$strich * 24}" fill="#000000">
                <xsl:value-of select="@Text"/>
              </text>
            </xsl:for-each>
          </svg>
        </fo:instream-foreign-object>
      </fo:block>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
