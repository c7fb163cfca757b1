// Everything that a host needs. Start with `IEngine`:
//
//     const Vexo::CModule module(u"libmorphology.so");
//     const auto engine = Vexo::CreateObject<Morphology::IEngine>(Morphology::EngineObjectName);
//     engine->SetStandardDictionaryFolder(u"/usr/share/morphology");
//     const auto english = engine->GetLanguageProcessor(Ulmar::Languages::English);
//
//     Morphology::TLexemeArray lexemes;
//     english->Lemmatize(u"mice", {}, lexemes);
//     lexemes[0]->GetLemmaText(); // "mouse"
#pragma once

#include "morphology/Engine.h"
#include "morphology/LanguageProcessor.h"
#include "morphology/Machine.h"
#include "morphology/ParadigmBuilder.h"
#include "morphology/Recognition.h"
#include "morphology/Version.h"
#include "ulmar/Languages.h"
#include "vexo/runtime/Module.h"
