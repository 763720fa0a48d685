<?xml version="1.0" encoding="UTF-8"?>
<!-- The block stylesheets of one kind of component. The program fills in the names of its check, its
     statics and its component (umlauts written ae, oe, ue) and removes every include whose file is not
     there, so the page stylesheet falls back to the plain tables. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:include href="$$NACHWEIS$$.xsl"/>
  <xsl:include href="Statik_$$STATIK$$.xsl"/>
  <xsl:include href="Bauteil_$$BAUTEIL$$.xsl"/>
</xsl:stylesheet>
