<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Merges the user's places into the basis place data: the place data (the document) hold the user file's
     content in their last element User, whose Ort elements name their district by NRBezirk. Each user place goes
     to the end of its district's Orte, marked User="Ja"; a user place of an unknown district is dropped; User is
     dropped. KonvOrteBasisUser.xsl then settles places that stand twice. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="ISO-8859-1" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="@*|node()">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="/mavrost/User"/>

  <xsl:template match="Bezirk/Orte">
    <xsl:variable name="bezirk" select="../@Nr"/>
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
      <xsl:for-each select="/mavrost/User//Ort[@NRBezirk = $bezirk]">
        <xsl:copy>
          <xsl:copy-of select="@*[name() != 'User']"/>
          <xsl:attribute name="User">Ja</xsl:attribute>
          <xsl:copy-of select="node()"/>
        </xsl:copy>
      </xsl:for-each>
    </xsl:copy>
  </xsl:template>
</xsl:stylesheet>
