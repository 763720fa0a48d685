<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Sorts the reinforcement catalogue for its lists: the lists of each Listen by their Bezeichnung, the bars
     and meshes of each Liste by their diameter ds as a number (a decimal comma read as a point). Everything
     else is copied as it stands, so the result has the catalogue's layout. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="ISO-8859-1" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="@*|node()">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="Listen">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()[not(self::Liste)]"/>
      <xsl:apply-templates select="Liste">
        <xsl:sort select="@Bezeichnung" data-type="text"/>
      </xsl:apply-templates>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="Liste">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()[not(self::Mat)]"/>
      <xsl:apply-templates select="Mat">
        <xsl:sort select="translate(ds, ',', '.')" data-type="number"/>
      </xsl:apply-templates>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
