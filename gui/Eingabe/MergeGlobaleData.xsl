<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Brings an older GlobalParam.xml to the shipped template: the template (the document) holds the old file's
     root in its element Alt. Every value of the template's Material/Bereich takes the old file's value at the
     same place (Material by Sort, Bereich by its position, the value by its name) where the old file has one;
     the template's Version and every element the old file lacks stay; Alt is dropped. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="ISO-8859-1" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="alt" select="/mavrost/Alt/mavrost"/>

  <xsl:template match="@*|node()">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="/mavrost/Alt"/>

  <xsl:template match="/mavrost/Material/Bereich/*[not(*)]">
    <xsl:variable name="sort" select="../../@Sort"/>
    <xsl:variable name="bereich" select="count(../preceding-sibling::Bereich) + 1"/>
    <xsl:variable name="name" select="name()"/>
    <xsl:variable name="wert" select="$alt/Material[@Sort = $sort]/Bereich[$bereich]/*[name() = $name][1]"/>
    <xsl:copy>
      <xsl:apply-templates select="@*"/>
      <xsl:choose>
        <xsl:when test="$wert">
          <xsl:value-of select="$wert"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:apply-templates select="node()"/>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
