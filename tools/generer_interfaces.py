#!/usr/bin/env python3
"""Generates the C++ of service interfaces from their declaration (.itf).

Each interface is declared once, close to its method signatures:

    include "foundation/serialisation/Resultat.h";  // C++ header of the types used
    uses "service/ServicesDeBase.itf";        // parent interfaces declared elsewhere

    // Comments before an interface or a method are copied into the header.
    interface IServiceEssai "{4B0E0F2C-...}" : IInterface
      function F(const A: TypeRec12; var B: Integer): string; right "Lecture";
      procedure G(out C: Cardinal; const D: array of Integer);
    end;

A method may name, after its declaration, the right a remote caller must hold
("right" and one of the names of invocation/droits.txt: any other stops the
generation); a method without one is refused remotely once the channel checks
rights (invocation/Interlocuteur.h). Methods of one name
are allowed when each is marked "overload;" (before its right); each keeps
its own slot.

An interface marked "placeholder" after its GUID (and parent) also gets a
class TNonApplicable_<interface> whose every method raises, through
LeverOperationNonApplicable("<interface>.<method>"), which one of its
includes must declare: the base of services that carry out their methods
one by one, and of test doubles.

An interface marked soap "<namespace prefix>" "<short name>" (after
"placeholder" when both are given) is also a SOAP port type in the
namespace prefix + short name: the generator writes
EnregistrerPortSoap_<interface>, which registers its operations with the SOAP
engine (web/MoteurSoap.h, which one of its includes must declare), each
decoding its parameters by name, calling an implementation the factory makes
for the call and encoding its result; and ParametresMasquesSoap_<interface>,
the parameters marked "secret" or "personal" after their type, by method, that
no trace may show (a function's result so marked is listed as "return"). Its
methods take parameters by value or const, of the types Integer, Cardinal,
Word, Boolean, Double, string and TDateTime, records and enumerations
described with TS_DECRIRE_RECORD and TS_DECRIRE_ENUM, and arrays ("array of
T" or TArray<T>) of those; the last three go through
web/ValeursSoapDecrites.h, which one of its includes must then declare.

Every interface has a GUID of its own: a declaration without one is refused,
as is a GUID declared twice among the declarations read (tools/verifier_guids.py
checks the whole tree, hand-written interfaces included).

From it the generator writes a header (the abstract class with its GUID, and
the declaration of its generated code) and a source holding, per interface:
the type description of its methods, a stub that turns every call into
(method index, call frame), the dispatch that calls an implementation from a
frame, the factory of its multi-invoker, and their registration under the
interface's GUID (foundation/services/InterfaceInvocable.h). A file whose
content would not change is left as it is, so that nothing depending on it is
rebuilt.

Passing modes: none (by value), const, var, out; "array of T" is an open
array (std::span). Types: Integer, Cardinal, Int64, ShortInt, Byte, SmallInt,
Word, Boolean, Char, string, Single, Double, Real, Extended, TDateTime, TGUID;
TArray<T> (std::vector<T>); I... (an interface: IPtr<I...>); T... (an object
reference: T...*); any other name (records, enumerations, sets) as it stands.

Usage: generer_interfaces.py --racine DIR --entree F.itf --entete F.h --source F.cpp [--dependances F.d]
"""

import argparse
import os
import re
import sys

SCALAIRES = {
    "integer": "int32_t", "longint": "int32_t", "cardinal": "uint32_t", "longword": "uint32_t",
    "int64": "int64_t", "shortint": "int8_t", "byte": "uint8_t", "smallint": "int16_t",
    "word": "uint16_t", "boolean": "bool", "char": "char16_t", "widechar": "char16_t",
    "single": "float", "double": "double", "real": "double", "extended": "Extended",
    "tdatetime": "TDateTime",
}
VALEURS = {"string": "UString", "unicodestring": "UString", "tguid": "TGUID"}
MOTS_CLES = {"interface", "end", "function", "procedure", "const", "var", "out", "array", "of",
             "uses", "include"}
# Names the stubs use themselves, or that C++ reserves to the interface base.
NOMS_RESERVES = {"QueryInterface", "_AddRef", "_Release", "AppelerSouche", "PointeurInterfaceSouche",
                 "InterfaceSouche", "Result", "LValeurs"}
INDICE_PREMIERE_METHODE = 3  # after QueryInterface, _AddRef, _Release
# SOAP: the engine's reader of a parameter and its writer of a result, by type.
SOAP_TYPES = {
    "integer": ("LireInt()", "TValeurSoap::Entier({})"),
    "longint": ("LireInt()", "TValeurSoap::Entier({})"),
    "cardinal": ("LireUnsignedInt()", "TValeurSoap::Simple(u\"unsignedInt\", U(std::to_string({})))"),
    "word": ("LireUnsignedShort()", "TValeurSoap::Simple(u\"unsignedShort\", U(std::to_string({})))"),
    "boolean": ("LireBoolean()", "TValeurSoap::Booleen({})"),
    "double": ("LireDouble()", "TValeurSoap::Double({})"),
    "string": ("LireChaine()", "TValeurSoap::Chaine({})"),
    "tdatetime": ("LireDateTime()", "TValeurSoap::DateTime({})"),
}


class ErreurDeclaration(Exception):
    def __init__(self, fichier, ligne, message):
        super().__init__(f"{fichier}:{ligne}: {message}")


class Jeton:
    def __init__(self, genre, texte, ligne, commentaires):
        self.genre, self.texte, self.ligne, self.commentaires = genre, texte, ligne, commentaires

    def est(self, mot):
        return self.genre == "nom" and self.texte.lower() == mot


GUID = re.compile(r"\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}")
GUID_NUL = "{00000000-0000-0000-0000-000000000000}"

MOTIF = re.compile(r'\s+|//[^\n]*|"[^"\n]*"|[A-Za-z_][A-Za-z0-9_]*|[():;,<>]|.')


def decouper(texte, fichier):
    jetons, commentaires, ligne = [], [], 1
    for m in MOTIF.finditer(texte):
        t = m.group(0)
        if t.startswith("//"):
            commentaires.append(t[2:].strip())
        elif t.isspace():
            if t.count("\n") > 1:
                commentaires = []  # a blank line detaches the comments above it
        elif t.startswith('"'):
            jetons.append(Jeton("chaine", t[1:-1], ligne, commentaires))
            commentaires = []
        elif re.match(r"[A-Za-z_]", t):
            jetons.append(Jeton("nom", t, ligne, commentaires))
            commentaires = []
        elif t in "():;,<>":
            jetons.append(Jeton("ponctuation", t, ligne, commentaires))
            commentaires = []
        else:
            raise ErreurDeclaration(fichier, ligne, f"caractère inattendu {t!r}")
        ligne += t.count("\n")
    jetons.append(Jeton("fin", "", ligne, []))
    return jetons


class Parametre:
    def __init__(self, nom, mode, type_, ouvert, marque=None):
        self.nom, self.mode, self.type, self.ouvert = nom, mode, type_, ouvert
        self.marque = marque  # "secret", "personal" or None


class Methode:
    def __init__(self, nom, parametres, resultat, commentaires, ligne, droit=None, surcharge=False):
        self.nom, self.parametres, self.resultat = nom, parametres, resultat
        self.commentaires, self.ligne, self.droit = commentaires, ligne, droit
        self.surcharge = surcharge
        self.marque_resultat = None  # "secret", "personal" or None


class Interface:
    def __init__(self, nom, guid, parent, commentaires, fichier):
        self.nom, self.guid, self.parent = nom, guid, parent
        self.commentaires, self.fichier = commentaires, fichier
        self.methodes = []
        self.non_applicable = False
        self.soap = None  # (namespace prefix, short name)


def soap_decrit(type_):
    """A record or an enumeration the SOAP helpers read by its description."""
    return not isinstance(type_, tuple) and type_.lower() not in SCALAIRES and type_.lower() not in VALEURS \
        and not re.fullmatch(r"[IT][A-Z]\w*", type_)


def soap_element(type_):
    return not isinstance(type_, tuple) and (type_.lower() in SOAP_TYPES or soap_decrit(type_))


def soap_accepte(p):
    """Types SOAP carries: the simple ones, described records and enumerations,
    and arrays (open or TArray) of those."""
    if p.ouvert:
        return soap_element(p.type)
    if isinstance(p.type, tuple):
        nom, arguments = p.type
        return nom.lower() == "tarray" and len(arguments) == 1 and soap_element(arguments[0])
    return soap_element(p.type)


def soap_type_cpp(p):
    """The C++ type a SOAP operation holds a parameter in (an open array's as a vector)."""
    return f"std::vector<{type_cpp(p.type)}>" if p.ouvert else type_cpp(p.type)


def soap_simple(p):
    return not p.ouvert and not isinstance(p.type, tuple) and p.type.lower() in SOAP_TYPES


class Lecteur:
    def __init__(self, fichier, texte):
        self.fichier = fichier
        self.jetons = decouper(texte, fichier)
        self.position = 0

    def courant(self):
        return self.jetons[self.position]

    def erreur(self, message, jeton=None):
        return ErreurDeclaration(self.fichier, (jeton or self.courant()).ligne, message)

    def prendre(self):
        j = self.jetons[self.position]
        self.position += 1
        return j

    def attendre(self, texte):
        j = self.prendre()
        if (j.genre == "ponctuation" and j.texte == texte) or j.est(texte):
            return j
        raise self.erreur(f"« {texte} » attendu, trouvé « {j.texte or 'fin du fichier'} »", j)

    def suit(self, texte):
        j = self.courant()
        return (j.genre == "ponctuation" and j.texte == texte) or j.est(texte)

    def nom(self, quoi):
        j = self.prendre()
        if j.genre != "nom" or j.texte.lower() in MOTS_CLES:
            raise self.erreur(f"{quoi} attendu, trouvé « {j.texte or 'fin du fichier'} »", j)
        return j.texte

    def chaine(self, quoi):
        j = self.prendre()
        if j.genre != "chaine":
            raise self.erreur(f"{quoi} entre guillemets attendu", j)
        return j.texte

    def type_(self):
        nom = self.nom("nom de type")
        if not self.suit("<"):
            return nom
        self.prendre()
        arguments = [self.type_()]
        while self.suit(","):
            self.prendre()
            arguments.append(self.type_())
        self.attendre(">")
        return (nom, arguments)

    def fichier_(self):
        includes, uses, interfaces = [], [], []
        while self.courant().genre != "fin":
            j = self.courant()
            if j.est("include"):
                self.prendre()
                includes.append(self.chaine("nom d'en-tête"))
                self.attendre(";")
            elif j.est("uses"):
                self.prendre()
                uses.append(self.chaine("nom de déclaration"))
                self.attendre(";")
            elif j.est("interface"):
                interfaces.append(self.interface())
            else:
                raise self.erreur(f"« interface », « include » ou « uses » attendu, trouvé « {j.texte} »")
        return includes, uses, interfaces

    def interface(self):
        debut = self.attendre("interface")
        nom = self.nom("nom d'interface")
        if not re.fullmatch(r"I[A-Z0-9_]\w*", nom):
            raise self.erreur(f"le nom d'interface {nom} doit commencer par I", debut)
        if self.courant().genre != "chaine":
            raise self.erreur(f"interface {nom} sans GUID", debut)
        jeton_guid = self.courant()
        guid = self.chaine("GUID")
        if not GUID.fullmatch(guid):
            raise self.erreur(f"GUID mal formé : {guid}", jeton_guid)
        if guid == GUID_NUL:
            raise self.erreur(f"interface {nom} avec le GUID nul", jeton_guid)
        parent = "IInterface"
        if self.suit(":"):
            self.prendre()
            parent = self.nom("interface parente")
        non_applicable = False
        if self.courant().est("placeholder"):
            self.prendre()
            non_applicable = True
        soap = None
        if self.courant().est("soap"):
            jeton_soap = self.prendre()
            soap = (self.chaine("espace de noms SOAP"), self.chaine("nom court SOAP"))
            if not soap[0] or not soap[1]:
                raise self.erreur(f"espace de noms SOAP vide pour {nom}", jeton_soap)
        if self.suit(";"):
            self.prendre()
        interface = Interface(nom, guid.upper(), parent, debut.commentaires, self.fichier)
        interface.ligne = debut.ligne
        interface.non_applicable = non_applicable
        interface.soap = soap
        noms = {}
        while not self.suit("end"):
            m = self.methode()
            autre = noms.get(m.nom)
            if autre is not None and not (autre.surcharge and m.surcharge):
                raise ErreurDeclaration(self.fichier, m.ligne, f"méthode {m.nom} en double dans {nom}")
            noms[m.nom] = m
            interface.methodes.append(m)
        self.attendre("end")
        self.attendre(";")
        if soap:
            for m in interface.methodes:
                for p in m.parametres + ([Parametre("Result", "", m.resultat, False)] if m.resultat else []):
                    if p.mode in ("var", "out") or not soap_accepte(p):
                        raise ErreurDeclaration(self.fichier, m.ligne,
                                                f"{p.nom} de {m.nom} : paramètre non pris en charge par SOAP")
        return interface

    def methode(self):
        debut = self.prendre()
        if not (debut.est("procedure") or debut.est("function")):
            raise self.erreur(f"« procedure », « function » ou « end » attendu, trouvé « {debut.texte} »", debut)
        nom = self.nom("nom de méthode")
        if nom in NOMS_RESERVES:
            raise self.erreur(f"le nom de méthode {nom} est réservé", debut)
        parametres = []
        if self.suit("("):
            self.prendre()
            while not self.suit(")"):
                parametres.extend(self.groupe())
                if not self.suit(")"):
                    self.attendre(";")
            self.prendre()
        resultat = None
        marque_resultat = None
        if debut.est("function"):
            self.attendre(":")
            resultat = self.type_()
            for mot in ("secret", "personal"):
                if self.courant().est(mot):
                    self.prendre()
                    marque_resultat = mot
        self.attendre(";")
        surcharge = False
        if self.courant().est("overload"):
            self.prendre()
            self.attendre(";")
            surcharge = True
        droit = None
        if self.courant().est("right"):
            jeton_droit = self.prendre()
            droit = self.chaine("droit")
            if not droit.strip():
                raise self.erreur(f"droit vide pour la méthode {nom}", jeton_droit)
            self.attendre(";")
            if self.courant().est("right"):
                raise self.erreur(f"second droit pour la méthode {nom}")
        vus = set()
        for p in parametres:
            if p.nom in NOMS_RESERVES or p.nom.lower() in vus:
                raise self.erreur(f"paramètre {p.nom} en double ou réservé dans {nom}", debut)
            vus.add(p.nom.lower())
        m = Methode(nom, parametres, resultat, debut.commentaires, debut.ligne, droit, surcharge)
        m.marque_resultat = marque_resultat
        return m

    def groupe(self):
        mode = ""
        for m in ("const", "var", "out"):
            if self.courant().est(m):
                self.prendre()
                mode = m
        noms = [self.nom("nom de paramètre")]
        while self.suit(","):
            self.prendre()
            noms.append(self.nom("nom de paramètre"))
        self.attendre(":")
        ouvert = False
        if self.courant().est("array"):
            self.prendre()
            self.attendre("of")
            ouvert = True
            if mode == "out":
                raise self.erreur("un tableau ouvert ne peut pas être un paramètre out")
        type_ = self.type_()
        marque = None
        for mot in ("secret", "personal"):
            if self.courant().est(mot):
                self.prendre()
                marque = mot
        return [Parametre(n, mode, type_, ouvert, marque) for n in noms]


# --- C++ of types and parameters.

def type_cpp(type_):
    if isinstance(type_, tuple):
        nom, arguments = type_
        if nom.lower() == "tarray" and len(arguments) == 1:
            return f"std::vector<{type_cpp(arguments[0])}>"
        return f"{nom}<{', '.join(type_cpp(a) for a in arguments)}>"
    cle = type_.lower()
    if cle in SCALAIRES:
        return SCALAIRES[cle]
    if cle in VALEURS:
        return VALEURS[cle]
    if re.fullmatch(r"I[A-Z]\w*", type_):
        return f"IPtr<{type_}>"
    if re.fullmatch(r"T[A-Z]\w*", type_):
        return f"{type_}*"
    return type_


def est_scalaire(type_):
    return not isinstance(type_, tuple) and type_.lower() in SCALAIRES


def declaration_parametre(p):
    t = type_cpp(p.type)
    if p.ouvert:
        return f"std::span<{'' if p.mode == 'var' else 'const '}{t}> {p.nom}"
    if p.mode in ("var", "out"):
        return f"{t}& {p.nom}"
    if est_scalaire(p.type):
        return f"{t} {p.nom}"
    return f"const {t}& {p.nom}"


def signature(m):
    resultat = type_cpp(m.resultat) if m.resultat else "void"
    return f"{resultat} {m.nom}({', '.join(declaration_parametre(p) for p in m.parametres)})"


def signature_anonyme(m, prefixe):
    """The signature without parameter names (definitions that use none)."""
    resultat = type_cpp(m.resultat) if m.resultat else "void"
    types = []
    for p in m.parametres:
        d = declaration_parametre(p)
        types.append(d[: d.rfind(" ")])
    return f"{resultat} {prefixe}{m.nom}({', '.join(types)})"


def drapeaux(p):
    d = {"": [], "const": ["pfConst"], "var": ["pfVar"], "out": ["pfOut"]}[p.mode]
    if p.ouvert:
        d = d + ["pfArray"]
    return " | ".join(d) if d else "0"


def chaine_cpp(texte):
    return 'u"' + texte.replace("\\", "\\\\").replace('"', '\\"') + '"'


# --- Interfaces known through "uses".

# The rights a method may name, one 'Name kind' a line (the dispatch reads
# the same file).
FICHIER_DROITS = "invocation/droits.txt"


class Connaissances:
    def __init__(self, racine):
        self.racine = racine
        self.interfaces = {"IInterface": None}
        self.guids = {}  # GUID -> interface declaring it
        self.lus = {}
        self.dependances = []
        self.droits = None  # the names of invocation/droits.txt, read at the first right

    def droits_connus(self, fichier_affiche, ligne):
        if self.droits is None:
            chemin = os.path.join(self.racine, FICHIER_DROITS)
            try:
                with open(chemin, encoding="utf-8") as f:
                    texte = f.read()
            except OSError:
                raise ErreurDeclaration(fichier_affiche, ligne, f"liste des droits introuvable : {FICHIER_DROITS}")
            self.droits = set()
            for l in texte.splitlines():
                mots = l.split("#", 1)[0].split()
                if mots:
                    self.droits.add(mots[0])
            self.dependances.append(chemin)
        return self.droits

    def lire(self, chemin, fichier_affiche):
        if chemin in self.lus:
            return self.lus[chemin]
        with open(chemin, encoding="utf-8") as f:
            texte = f.read()
        includes, uses, interfaces = Lecteur(fichier_affiche, texte).fichier_()
        self.lus[chemin] = (includes, uses, interfaces)
        for u in uses:
            chemin_u = os.path.join(self.racine, u)
            if not os.path.exists(chemin_u):
                raise ErreurDeclaration(fichier_affiche, 1, f"déclaration introuvable : {u}")
            self.dependances.append(chemin_u)
            self.lire(chemin_u, u)
        for i in interfaces:
            for m in i.methodes:
                if m.droit is not None and m.droit not in self.droits_connus(fichier_affiche, m.ligne):
                    raise ErreurDeclaration(fichier_affiche, m.ligne,
                                            f"droit inconnu « {m.droit} » pour la méthode {m.nom} "
                                            f"(droits connus : {FICHIER_DROITS})")
            if i.nom in self.interfaces:
                raise ErreurDeclaration(fichier_affiche, i.ligne, f"interface {i.nom} déclarée deux fois")
            autre = self.guids.get(i.guid)
            if autre is not None:
                raise ErreurDeclaration(fichier_affiche, i.ligne,
                                        f"GUID {i.guid} de {i.nom} déjà déclaré par {autre.nom} "
                                        f"({autre.fichier}:{autre.ligne})")
            if i.parent not in self.interfaces:
                raise ErreurDeclaration(fichier_affiche, i.ligne,
                                        f"interface parente inconnue : {i.parent} (déclarez-la ou ajoutez son « uses »)")
            self.interfaces[i.nom] = i
            self.guids[i.guid] = i
        return includes, uses, interfaces

    def methodes(self, nom):
        """Every method of the interface after IInterface's, inherited ones first."""
        i = self.interfaces[nom]
        if i is None:
            return []
        return self.methodes(i.parent) + i.methodes


# --- Output.

def entete(fichier_affiche, includes, uses, interfaces):
    # Kept light: the type descriptions (InfoType.h) are left to the source.
    lignes = [f"// Generated by tools/generer_interfaces.py from {fichier_affiche}: do not edit.",
              "#pragma once", "", "#include <cstdint>", "#include <span>", "#include <vector>", "",
              '#include "foundation/noyau/TypesNumeriques.h"', '#include "foundation/objets/ObjetInterfacable.h"']
    lignes += [f'#include "{i}"' for i in includes]
    lignes += [f'#include "{re.sub(r"[.]itf$", ".h", u)}"' for u in uses]
    lignes += ["", "namespace tessaron {", "", "struct TInterfaceInvocable;", ""]
    if any(i.soap for i in interfaces):
        lignes[lignes.index("#include <cstdint>") + 1:lignes.index("#include <cstdint>") + 1] = [
            "#include <functional>", "#include <map>"]
        lignes[lignes.index("struct TInterfaceInvocable;") + 1:lignes.index("struct TInterfaceInvocable;") + 1] = [
            "class TRegistreSoap;", "struct TDescriptionPortSoap;"]
    for i in interfaces:
        lignes += [f"// {c}" for c in i.commentaires]
        lignes.append(f"struct {i.nom} : public virtual {i.parent} {{")
        lignes.append(f'  TS_INTERFACE({i.nom}, "{i.guid}");')
        for m in i.methodes:
            lignes += [f"  // {c}" for c in m.commentaires]
            lignes.append(f"  virtual {signature(m)} = 0;")
        lignes += ["};", f"// The generated code of {i.nom} (InterfaceInvocable.h).",
                   f"const TInterfaceInvocable& InterfaceInvocableDe({i.nom}*);", ""]
        if i.soap:
            lignes += [f"// {i.nom} as the SOAP port type {i.soap[0] + i.soap[1]}: its operations, each",
                       "// calling an implementation AFabrique makes for the call.",
                       f"void EnregistrerPortSoap_{i.nom}(TRegistreSoap& ARegistre, "
                       f"std::function<IPtr<{i.nom}>()> AFabrique);",
                       "// Its operations, parameters and types, as the WSDL writes them.",
                       f"const TDescriptionPortSoap& DescriptionPortSoap_{i.nom}();",
                       "// The parameters marked secret or personal, by method.",
                       f"const std::map<UString, std::vector<UString>>& ParametresMasquesSoap_{i.nom}();", ""]
        if i.non_applicable:
            lignes += [f"// {i.nom} with every method raising EOperationNonApplicable.",
                       f"class TNonApplicable_{i.nom} : public virtual {i.nom} {{",
                       " public:"]
            lignes += [f"  {signature(m)} override;" for m in i.methodes]
            lignes += ["};", ""]
    lignes += ["}  // namespace tessaron", ""]
    return "\n".join(lignes)


def corps_souche(m, indice):
    lignes = [f"  {signature(m)} override {{"]
    valeurs = []
    if m.resultat:
        lignes.append(f"    {type_cpp(m.resultat)} Result{{}};")
        valeurs.append("&Result")
    for p in m.parametres:
        t = type_cpp(p.type)
        if p.ouvert:
            lignes.append(f"    TypeTableauOuvert LTableau_{p.nom} = TableauOuvertDe({p.nom});")
            valeurs.append(f"&LTableau_{p.nom}")
        elif p.mode in ("var", "out") or est_scalaire(p.type):
            valeurs.append(f"&{p.nom}")
        else:
            valeurs.append(f"const_cast<{t}*>(&{p.nom})")
    if valeurs:
        lignes.append(f"    void* LValeurs[] = {{{', '.join(valeurs)}}};")
    else:
        lignes.append("    void* LValeurs[1] = {};")
    lignes.append(f"    AppelerSouche({indice}, LValeurs, {len(valeurs)});")
    if m.resultat:
        lignes.append("    return Result;")
    lignes.append("  }")
    return lignes


def argument_dispatch(p, k):
    t = type_cpp(p.type)
    if p.ouvert:
        return f"SpanDeTableauOuvert<{'' if p.mode == 'var' else 'const '}{t}>(v[{k}])"
    if p.mode in ("var", "out"):
        return f"*static_cast<{t}*>(v[{k}])"
    return f"*static_cast<const {t}*>(v[{k}])"


def type_decrit(p):
    return f"InfoType<{type_cpp(p.type)}>()"


def source(fichier_affiche, nom_entete, interfaces, connaissances):
    lignes = [f"// Generated by tools/generer_interfaces.py from {fichier_affiche}: do not edit.",
              f'#include "{nom_entete}"', "",
              '#include "foundation/services/InterfaceInvocable.h"', '#include "foundation/services/InvocateurMultiple.h"', "",
              "namespace tessaron {", "namespace {", ""]
    if any(i.soap for i in interfaces):
        lignes[lignes.index('#include "foundation/services/InvocateurMultiple.h"') + 1:
               lignes.index('#include "foundation/services/InvocateurMultiple.h"') + 1] = [
            '#include "web/ValeursSoapDecrites.h"']
    for i in interfaces:
        toutes = connaissances.methodes(i.nom)
        premiere = INDICE_PREMIERE_METHODE + len(toutes) - len(i.methodes)
        # Method descriptions.
        lignes.append(f"const std::vector<TInfoMethodeType>& Methodes_{i.nom}() {{")
        lignes.append("  static const std::vector<TInfoMethodeType> LMethodes = [] {")
        if i.parent == "IInterface":
            lignes.append("    std::vector<TInfoMethodeType> m;")
        else:
            lignes.append(f"    std::vector<TInfoMethodeType> m = "
                          f"InterfaceInvocableDe(static_cast<{i.parent}*>(nullptr)).Methodes();")
        for m in i.methodes:
            parametres = ", ".join(f"{{{chaine_cpp(p.nom)}, {drapeaux(p)}, {type_decrit(p)}}}" for p in m.parametres)
            resultat = f"InfoType<{type_cpp(m.resultat)}>()" if m.resultat else "nullptr"
            droit = f", {chaine_cpp(m.droit)}" if m.droit else ""
            lignes.append(f"    m.push_back({{{chaine_cpp(m.nom)}, {{{parametres}}}, {resultat}{droit}}});")
        lignes += ["    return m;", "  }();", "  return LMethodes;", "}", ""]
        # Stub.
        lignes.append(f"class TSouche_{i.nom} final : public TSouche<{i.nom}> {{")
        lignes.append(" public:")
        lignes.append(f"  using TSouche<{i.nom}>::TSouche;")
        for k, m in enumerate(toutes):
            lignes += corps_souche(m, INDICE_PREMIERE_METHODE + k)
        lignes += ["};", ""]
        # Dispatch.
        lignes.append(f"void Deleguer_{i.nom}(void* AInterface, int32_t AIndice, TCadreAppel& ACadre) {{")
        lignes.append(f"  {i.nom}* i = static_cast<{i.nom}*>(AInterface);")
        if i.parent == "IInterface":
            lignes.append(f"  if (AIndice < {premiere}) return DeleguerAppelIInterface(i, AIndice, ACadre);")
        else:
            lignes.append(f"  if (AIndice < {premiere})")
            lignes.append(f"    return InterfaceInvocableDe(static_cast<{i.parent}*>(nullptr))")
            lignes.append(f"        .Deleguer(static_cast<{i.parent}*>(i), AIndice, ACadre);")
        if i.methodes:
            lignes.append("  [[maybe_unused]] void** v = ACadre.Valeurs;")
            lignes.append("  switch (AIndice) {")
            for k, m in enumerate(i.methodes):
                decalage = 1 if m.resultat else 0
                arguments = ", ".join(argument_dispatch(p, j + decalage) for j, p in enumerate(m.parametres))
                lignes.append(f"    case {premiere + k}:")
                lignes.append(f"      VerifierCadre(ACadre, {len(m.parametres) + decalage}, {chaine_cpp(m.nom)});")
                appel = f"i->{m.nom}({arguments})"
                if m.resultat:
                    appel = f"*static_cast<{type_cpp(m.resultat)}*>(v[0]) = {appel}"
                lignes.append(f"      {appel};")
                lignes.append("      return;")
            lignes.append("  }")
        lignes += ["  ErreurIndiceMethode(AIndice);", "}", ""]
    lignes.append("}  // namespace")
    lignes.append("")
    for i in interfaces:
        total = INDICE_PREMIERE_METHODE + len(connaissances.methodes(i.nom))
        lignes += [f"const TInterfaceInvocable& InterfaceInvocableDe({i.nom}*) {{",
                   "  static const TInterfaceInvocable LInterface{",
                   f"      {i.nom}::IID, {chaine_cpp(i.nom)}, {total}, &Methodes_{i.nom},",
                   f"      &CreerSoucheDe<TSouche_{i.nom}>, &InterfaceTypeeDe<{i.nom}>, &Deleguer_{i.nom},",
                   f"      &CreerInvocateurMultipleInterface<{i.nom}>, &InfoType<IPtr<{i.nom}>>}};",
                   "  return LInterface;", "}", ""]
    for i in interfaces:
        if not i.non_applicable:
            continue
        for m in i.methodes:
            lignes.append(f"{signature_anonyme(m, f'TNonApplicable_{i.nom}::')} {{")
            lignes.append(f"  LeverOperationNonApplicable({chaine_cpp(i.nom + '.' + m.nom)});")
            lignes += ["}", ""]
    for i in interfaces:
        if i.soap:
            lignes += source_soap(i)
    lignes.append("namespace {")
    for i in interfaces:
        lignes.append(f"[[maybe_unused]] const bool KInscription_{i.nom} =")
        lignes.append(f"    (InscrireInterfaceInvocable(InterfaceInvocableDe(static_cast<{i.nom}*>(nullptr))), true);")
    lignes += ["}  // namespace", "}  // namespace tessaron", ""]
    return "\n".join(lignes)


def source_soap(i):
    lignes = [f"void EnregistrerPortSoap_{i.nom}(TRegistreSoap& ARegistre, std::function<IPtr<{i.nom}>()> AFabrique) {{",
              "  TPortSoap p;", f"  p.Espace = {chaine_cpp(i.soap[0] + i.soap[1])};"]
    for m in i.methodes:
        nom_appel = "a" if m.parametres else ""
        lignes.append(f"  p.Operations[{chaine_cpp(m.nom)}] = [AFabrique](const TAppelSoap&{' ' + nom_appel if nom_appel else ''}) "
                      "-> TValeurSoap {")
        arguments = [f"a.Parametre({chaine_cpp(p.nom)}).{SOAP_TYPES[p.type.lower()][0]}" if soap_simple(p)
                     else f"LireValeurSoap<{soap_type_cpp(p)}>(a.Parametre({chaine_cpp(p.nom)}))"
                     for p in m.parametres]
        if m.parametres:
            lignes.append("    // Every parameter is read before the implementation is made.")
        for p, arg in zip(m.parametres, arguments):
            lignes.append(f"    const {soap_type_cpp(p)} L{p.nom} = {arg};")
        appel = f"AFabrique()->{m.nom}({', '.join('L' + p.nom for p in m.parametres)})"
        if m.resultat and soap_simple(Parametre("Result", "", m.resultat, False)):
            lignes.append(f"    return {SOAP_TYPES[m.resultat.lower()][1].format(appel)};")
        elif m.resultat:
            lignes.append(f"    return EcrireValeurSoap<{type_cpp(m.resultat)}>({appel});")
        else:
            lignes += [f"    {appel};", "    return TValeurSoap();"]
        lignes.append("  };")
        if m.droit:
            lignes.append(f"  p.Droits[{chaine_cpp(m.nom)}] = {chaine_cpp(m.droit)};")
        masques = [p.nom for p in m.parametres if p.marque]
        if masques:
            lignes.append(f"  p.Masques[{chaine_cpp(m.nom)}] = {{{', '.join(chaine_cpp(n) for n in masques)}}};")
    lignes += ["  ARegistre.EnregistrerPort(std::move(p));", "}", "",
               f"const TDescriptionPortSoap& DescriptionPortSoap_{i.nom}() {{",
               "  static const TDescriptionPortSoap LDescription = [] {",
               "    TDescriptionPortSoap d;",
               f"    d.Interface = {chaine_cpp(i.nom)};",
               f"    d.Espace = {chaine_cpp(i.soap[0] + i.soap[1])};",
               f"    d.NomCourt = {chaine_cpp(i.soap[1])};"]
    for m in i.methodes:
        parametres = ", ".join(f"{{{chaine_cpp(p.nom)}, &DescriptionTypeSoap<{soap_type_cpp(p)}>()}}"
                               for p in m.parametres)
        resultat = f"&DescriptionTypeSoap<{type_cpp(m.resultat)}>()" if m.resultat else "nullptr"
        lignes.append(f"    d.Operations.push_back({{{chaine_cpp(m.nom)}, {{{parametres}}}, {resultat}, "
                      f"{chaine_cpp(m.droit or '')}}});")
    lignes += ["    return d;", "  }();", "  return LDescription;", "}", "",
               f"const std::map<UString, std::vector<UString>>& ParametresMasquesSoap_{i.nom}() {{",
               "  static const std::map<UString, std::vector<UString>> LMasques{"]
    for m in i.methodes:
        masques = [p.nom for p in m.parametres if p.marque] + (["return"] if m.marque_resultat else [])
        if masques:
            lignes.append(f"      {{{chaine_cpp(m.nom)}, {{{', '.join(chaine_cpp(n) for n in masques)}}}}},")
    lignes += ["  };", "  return LMasques;", "}", ""]
    return lignes


def ecrire(chemin, texte):
    """Writes texte to chemin unless it holds it already (its date stays then)."""
    try:
        with open(chemin, encoding="utf-8", newline="") as f:
            if f.read() == texte:
                return
    except (OSError, UnicodeDecodeError):
        pass
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    with open(chemin, "w", encoding="utf-8", newline="") as f:
        f.write(texte)


def main(arguments):
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--racine", required=True, help="the source root the paths of uses start from")
    a.add_argument("--entree", required=True)
    a.add_argument("--entete", required=True)
    a.add_argument("--source", required=True)
    a.add_argument("--dependances", help="depfile listing the declarations read")
    o = a.parse_args(arguments)
    racine = os.path.abspath(o.racine)
    entree = os.path.abspath(o.entree)
    fichier_affiche = os.path.relpath(entree, racine)
    try:
        connaissances = Connaissances(racine)
        includes, uses, interfaces = connaissances.lire(entree, fichier_affiche)
    except ErreurDeclaration as e:
        print(e, file=sys.stderr)
        return 1
    nom_entete = re.sub(r"[.]itf$", ".h", fichier_affiche)
    ecrire(o.entete, entete(fichier_affiche, includes, uses, interfaces))
    ecrire(o.source, source(fichier_affiche, nom_entete, interfaces, connaissances))
    if o.dependances:
        deps = " ".join([entree] + connaissances.dependances + [os.path.abspath(__file__)])
        ecrire(o.dependances, f"{os.path.abspath(o.entete)}: {deps}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
