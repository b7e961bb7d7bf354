// The retrievals of the documents' files: the bytes as written, a missing
// number and a file changed by hand refused, the special authorisations of
// a file stream read on each method, and clients' calls over the wire
// (every number travels as its record's Ident).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "essais/RefusEssai.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/life/tests/DocumentsEleveEssai.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoDossiersEleves.h"

namespace tessaron {

// Each remote test passes one of these declarations to TAppelantDistant with a connection kind;
// the local tests go through E.Service and need none of them.
const TDeclarationService& DeclarationServiceDocJointEleveServeur();
const TDeclarationService& DeclarationServiceDocJointEtablissementServeur();
const TDeclarationService& DeclarationServiceDocJointEleve();

namespace essai_documents_serveur {

using essai::Refus;
using essai_documents_eleve::DocumentsEleve;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

class DocumentsServeur : public DocumentsEleve {
 protected:
  // Takes ownership of the stream: the unique_ptr deletes it on return, so a caller must not use
  // the pointer again and sets it to null before reusing it. A null stream gives a fixed text that
  // no expected content equals, so a missing stream shows as a readable mismatch instead of a
  // crash.
  static std::string Octets(TFluxSerialisable* AFlux) {
    std::unique_ptr<TFluxSerialisable> f(AFlux);
    if (!f) return "(aucun flux)";
    return std::string(f->Octets().begin(), f->Octets().end());
  }
  // A bare internship of the pupil, written on its table.
  uint32_t StageDe(uint32_t AEleve) {
    TypeStage s;
    B()->XiStage()->ValeursParDefaut(s);
    // Set after the defaults, so that they cannot overwrite the pupil.
    s.NumeroEleve = AEleve;
    return E.Refs.Creer(B()->XiStage(), s);
  }
  // The stream is a local and p only points at it, so both must last until the call returns. The
  // number of the new document comes back through n, which starts at 0.
  uint32_t DocumentEtablissement(const UString& ALibelle, const std::string& AContenu) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    E.Service<IServiceDocJointEtablissement>()->CreerPieceJointe(u"", ALibelle, p, n);
    return n;
  }
  // Goes from the interface's proxy to its invocable information, then to the method found by its
  // name. The name is plain text, so the compiler does not notice a renamed method; the lookup
  // here has to follow the rename.
  uint32_t Autorisations(const TGUID& AInterface, const char16_t* AMethode) {
    IPtr<IInfoServiceInvocable> i =
        As<IAvecInfoServiceInvocable>(E.Proxies.GetProxy(AInterface))->GetInfoServiceInvocable();
    return i->GetInfoMethodeDeNom(AMethode)->FAutorisationsSpeciales;
  }
};

TEST_F(DocumentsServeur, ContenuDUnDocumentDEleve) {
  IPtr<IServiceDocJointEleveServeur> s = E.Service<IServiceDocJointEleveServeur>();
  // The length is given because the content holds a zero byte: built from the literal alone, the
  // string would stop after the four characters of %PDF instead of holding all 7 bytes.
  const uint32_t d = Creer(Eleve1, u"bulletin.pdf", std::string("%PDF\0\x01\xff", 7));
  TFluxSerialisable* f = nullptr;
  s->RecupererContenuSurLeClient(d, f);
  EXPECT_EQ(Octets(f), std::string("%PDF\0\x01\xff", 7));
  // Octets has just deleted the stream, so the old pointer is dead. Starting from null also gives
  // the check after the throw its meaning: a refused call has handed nothing back.
  f = nullptr;
  EXPECT_THROW(s->RecupererContenuSurLeClient(d + 100, f), EExceptionArticleInexistant);
  EXPECT_EQ(f, nullptr);
  // The file is rewritten without going through the service, so its content no longer agrees with
  // what the base recorded for the document. The read must then be refused with this exact
  // message.
  Ecrire(Fichier(Eleve1, "bulletin.pdf"), "changé à la main");
  EXPECT_EQ(Refus([&] { s->RecupererContenuSurLeClient(d, f); }),
            "Le fichier physique est desynchronisé des informations de la base");
  // Nothing changed by the failed read.
  EXPECT_TRUE(Td()->ArticleExiste(d));
  EXPECT_EQ(Lire(Fichier(Eleve1, "bulletin.pdf")), "changé à la main");
}

TEST_F(DocumentsServeur, ContenuDUnDocumentDeLEtablissement) {
  IPtr<IServiceDocJointEtablissementServeur> s = E.Service<IServiceDocJointEtablissementServeur>();
  const uint32_t d = DocumentEtablissement(u"menu.pdf", "menu de juin");
  TFluxSerialisable* f = nullptr;
  // This method returns a result object besides the stream: null is expected here, and the bytes
  // arrive through f.
  EXPECT_EQ(s->RecupererSurLeClient(d, f), nullptr);
  EXPECT_EQ(Octets(f), "menu de juin");
  f = nullptr;
  EXPECT_THROW(s->RecupererSurLeClient(d + 100, f), EExceptionArticleInexistant);
  // A link has no file to hand back.
  TypeLienExterne l;
  l.NatureDocument = DJ_URL;
  l.LibellePublie = u"site";
  l.AdressePhysique = u"https://example.org/";
  // No file number goes with the link, while the record itself is valid and gets its number in
  // LLien. The refusal below therefore comes from the kind of document, not from an unknown
  // number.
  l.NumeroFichierExterne = 0;
  uint32_t LLien = 0;
  E.Service<IServiceDocJointEtablissement>()->Creer(l, LLien);
  EXPECT_ANY_THROW(s->RecupererSurLeClient(LLien, f));
}

TEST_F(DocumentsServeur, AutorisationsDeLectureDeFlux) {
  // The value is compared whole, so any change in the special authorisations declared for the
  // method shows here.
  EXPECT_EQ(Autorisations(IServiceDocJointEleveServeur::IID, u"RecupererContenuSurLeClient"), 12u);
  EXPECT_EQ(Autorisations(IServiceDocJointEtablissementServeur::IID, u"RecupererSurLeClient"), 12u);
}

TEST_F(DocumentsServeur, UnClientEnConsultationLitLeContenu) {
  const uint32_t d = Creer(Eleve2, u"certificat.txt", "certifié");
  const uint32_t LMenu = DocumentEtablissement(u"menu.txt", "le menu");
  {
    // The inner block ends this caller before the second one, for the other service, is built on
    // the same school.
    TAppelantDistant<IServiceDocJointEleveServeur> c(E, DeclarationServiceDocJointEleveServeur(),
                                                     TConnexion::Consultation);
    TFluxSerialisable* f = nullptr;
    c->RecupererContenuSurLeClient(Td()->GetIdent(d), f);
    EXPECT_EQ(Octets(f), "certifié");
  }
  TAppelantDistant<IServiceDocJointEtablissementServeur> c(
      E, DeclarationServiceDocJointEtablissementServeur(), TConnexion::Consultation);
  TFluxSerialisable* f = nullptr;
  c->RecupererSurLeClient(B()->XiDocJointEtablissement()->GetIdent(LMenu), f);
  EXPECT_EQ(Octets(f), "le menu");
}

// A modifying client names the pupil and the events by their Idents: the
// document lands on the pupil's internship, follow-up and exemption, none
// made in their place, and the relation comes back as its Ident.
TEST_F(DocumentsServeur, UnClientNommeLesEvenementsParLeurIdent) {
  // Numbers and Idents apart, so that a number taken for an Ident shows.
  for (int i = 0; i < 3; ++i) B()->XiStage()->Supprimer(StageDe(Eleve1));
  const uint32_t LStage = StageDe(Eleve2);
  TypeSuiviStage r;
  B()->XiSuiviStage()->ValeursParDefaut(r);
  r.NumeroStage = LStage;
  // The follow-up needs an object of the internship category; this one does not require a dossier.
  r.NumeroObjetDossier = E.Objet(u"Bilan", false, CD_Stage);
  const uint32_t LSuivi = E.Refs.Creer(B()->XiSuiviStage(), r);
  const uint32_t LDocument = Creer(Eleve2, u"convention.pdf", "signée");
  // Checks the test's own ground, not the service: with equal values a mix-up of number and Ident
  // would pass unseen, so the test stops here.
  ASSERT_NE(B()->XiStage()->GetIdent(LStage), LStage);
  // Counted before the first remote call and compared after the last one on internships, so that
  // an internship created along the way shows.
  const int LStages = B()->XiStage()->NbArticles();
  TAppelantDistant<IServiceDocJointEleve> c(E, DeclarationServiceDocJointEleve(),
                                            TConnexion::Modification);
  uint32_t LVar = B()->XiStage()->GetIdent(LStage), LRelation = 0;
  c->AjouterRelationDocJointStage(Td()->GetIdent(LDocument), LVar, LRelation);
  // ASSERT rather than EXPECT, because front() on an empty list just below would be undefined
  // behaviour.
  ASSERT_EQ(Tr()->ListerParEvenement(LStage, GEVS_Stage).size(), 1u);
  EXPECT_EQ(Tr()->GetIdent(Tr()->ListerParEvenement(LStage, GEVS_Stage).front()), LRelation);
  uint32_t LVarSuivi = B()->XiSuiviStage()->GetIdent(LSuivi);
  // The follow-up is named together with its internship, and both travel as Idents.
  c->AjouterRelationDocJointSuiviStage(Td()->GetIdent(LDocument), LVarSuivi,
                                       B()->XiStage()->GetIdent(LStage), LRelation);
  EXPECT_EQ(Tr()->ListerParEvenement(LSuivi, GEVS_SuiviStage).size(), 1u);
  TFluxSerialisable f = Flux("rapport");
  const TFluxSerialisable* p = &f;
  uint32_t LNouveau = 0;
  // Loaded again, so that this call does not depend on what the earlier one left in LVar.
  LVar = B()->XiStage()->GetIdent(LStage);
  c->CreerPJStage(u"", u"rapport.pdf", p, B()->XiEleve()->GetIdent(Eleve2), GPDJE_Administratif, 0,
                  LVar, 45300, LNouveau);
  // Two relations: convention.pdf from the first call and rapport.pdf from this one. The relation
  // to the follow-up is listed under GEVS_SuiviStage and does not count here.
  EXPECT_EQ(Tr()->ListerParEvenement(LStage, GEVS_Stage).size(), 2u);
  EXPECT_EQ(B()->XiStage()->NbArticles(), LStages);
  ASSERT_TRUE(Existe(Fichier(Eleve2, "rapport.pdf")));
  // An exemption too, whose number was not bound before.
  TypeDispense d;
  B()->XiDispense()->ValeursParDefaut(d);
  d.NumeroEleve = Eleve2;
  // Three exemptions made and deleted move the numbers away from the Idents, as was done for the
  // internships; the ASSERT below confirms it.
  for (int i = 0; i < 3; ++i) B()->XiDispense()->Supprimer(E.Refs.Creer(B()->XiDispense(), d));
  const uint32_t LDispense = E.Refs.Creer(B()->XiDispense(), d);
  ASSERT_NE(B()->XiDispense()->GetIdent(LDispense), LDispense);
  const int LDispenses = B()->XiDispense()->NbArticles();
  uint32_t LVarDispense = B()->XiDispense()->GetIdent(LDispense);
  c->AjouterRelationDocJointDispense(Td()->GetIdent(LDocument), LVarDispense, LRelation);
  EXPECT_EQ(Tr()->ListerParEvenement(LDispense, GEVS_Dispense).size(), 1u);
  EXPECT_EQ(B()->XiDispense()->NbArticles(), LDispenses);
}

}  // namespace essai_documents_serveur
}  // namespace tessaron
