<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Puts the merged place data into the form the place answers read: a user place (User="Ja") that has the Nr
     of a shipped place of its district stands in place of it, so that a user's own values for a municipality
     win; a place without Nr never replaces one. Everything else is copied as it stands. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="ISO-8859-1" indent="yes"/>
  <xsl:strip-space elements="*"/>

  <xsl:template match="@*|node()">
    <xsl:copy>
      <xsl:apply-templates select="@*|node()"/>
    </xsl:copy>
  </xsl:template>

  <xsl:template match="Orte/Ort[not(@User = 'Ja')][@Nr != ''][@Nr = ../Ort[@User = 'Ja']/@Nr]"/>
</xsl:stylesheet>
