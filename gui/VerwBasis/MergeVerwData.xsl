<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Merges a user catalogue into a basis catalogue: the basis catalogue (the document) holds the user file's
     content in its last element User. The groups (Gruppe) of the user's Verwaltung of the same Typ follow the
     basis groups of that Verwaltung, so that every answer that walks the groups finds the user's entries after
     the shipped ones; User is dropped, everything else is copied as it stands. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="ISO-8859-1" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="@*|node()">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="/mavrost/User"/>

  <xsl:template match="/mavrost/Verwaltung">
    <xsl:variable name="typ" select="@Typ"/>
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
      <xsl:copy-of select="/mavrost/User/Verwaltung[@Typ = $typ]/Gruppe"/>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
