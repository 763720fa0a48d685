<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Picks from one catalogue branch (Verwaltung, or the federal states) what the page's selection names.
     The selection is /mavrost/Eingabe: Gruppe elements holding, anywhere inside, entries named as the
     catalogues name them: Mat by its Name child, Liste and Schichten by their Bezeichnung, Ort by its Name.
     A named entry is kept whole, the elements on its way with their attributes only; the branch itself stays
     even when nothing in it is named. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="xml" encoding="ISO-8859-1"/>

<xsl:key name="mat" match="Eingabe//Mat" use="Name"/>
<xsl:key name="liste" match="Eingabe//Liste" use="@Bezeichnung"/>
<xsl:key name="schichten" match="Eingabe//Schichten" use="@Bezeichnung"/>
<xsl:key name="ort" match="Eingabe//Ort" use="@Name"/>

<xsl:template match="/">
  <mavrost><xsl:apply-templates select="mavrost/Verwaltung|mavrost/Bundesländer" mode="zweig"/></mavrost>
</xsl:template>

<xsl:template match="*" mode="zweig">
  <xsl:copy><xsl:copy-of select="@*"/><xsl:apply-templates select="*" mode="weg"/></xsl:copy>
</xsl:template>

<xsl:template mode="weg" priority="2"
    match="Mat[key('mat', Name)]|Liste[key('liste', @Bezeichnung)]|Schichten[key('schichten', @Bezeichnung)]|Ort[key('ort', @Name)]">
  <xsl:copy-of select="."/>
</xsl:template>

<xsl:template mode="weg" priority="1"
    match="*[.//Mat[key('mat', Name)] or .//Liste[key('liste', @Bezeichnung)] or .//Schichten[key('schichten', @Bezeichnung)] or .//Ort[key('ort', @Name)]]">
  <xsl:copy><xsl:copy-of select="@*"/><xsl:apply-templates select="*" mode="weg"/></xsl:copy>
</xsl:template>

<xsl:template match="*" mode="weg"/>
</xsl:stylesheet>
